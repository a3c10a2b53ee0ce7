#include "schedulefiles/ScheduleFiles.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "core/OpenSchedule.h"
#include "platform/DateFormat.h"
#include "platform/TextOrder.h"
#include "schedulefiles/EntryCopies.h"
#include "schedulefiles/NamedSchedules.h"

#include <algorithm>

namespace ombrivel {

/// The writes on the rows of schedules by their names that a schedule file's rename, delete and Save As make,
/// and the unnamed rows dropped at the end of a run.
class ScheduleFileRows
{
public:
    explicit ScheduleFileRows(Database &db)
        : m_rows(db)
    {}

    void deleteRowsOf(const QString &table, const QString &name) const
    {
        m_rows.remove("DELETE FROM " + table + " WHERE sname = ?", {name});
    }

    /// Figures may have outlived an earlier schedule called `newName`. They must not double those that
    /// arrive.
    void deleteSupersededFigures(const QString &oldName, const QString &newName) const
    {
        m_rows.remove(
            "DELETE FROM daynote WHERE sname = ? AND sday IN (SELECT sday FROM daynote WHERE sname = ?)",
            {newName, oldName});
        m_rows.remove("DELETE FROM staffing WHERE sname = ? AND EXISTS (SELECT 1 FROM staffing AS arriving "
                      "WHERE arriving.sname = ? AND arriving.sday = staffing.sday "
                      "AND arriving.shift = staffing.shift AND arriving.position = staffing.position)",
                      {newName, oldName});
    }

    void moveRows(const QString &oldName, const QString &newName) const
    {
        for (const QString table : scheduleTables)
            m_rows.update("UPDATE " + table + " SET sname = ? WHERE sname = ?", {newName, oldName});
    }

    void copyFigures(const QString &source, const QString &target) const
    {
        m_rows.insert("INSERT INTO daynote (sday, dailysales, sname) "
                      "SELECT sday, dailysales, ? FROM daynote WHERE sname = ? ORDER BY sday, rowid",
                      {target, source});
    }

private:
    ScheduleRows m_rows;
};

namespace {

constexpr auto noNameText = "No name was entered.";

enum class Renaming { Done, NameTaken, ScheduleGone };
enum class Existing { Keep, Replace };

bool isOpen(const Context &context, const NamedSchedule &schedule)
{
    return context.session.openScheduleKey() == schedule.id;
}

QString nameTakenText(const QString &name)
{
    return "A Schedule with the name " + name + " already exists.";
}

/// Refuses a user without the right, and the names of the unnamed entries and of the undo snapshot.
bool mayUseName(Context &context, const QString &name, const QString &emptyNameText)
{
    if (!context.require(Right::Schedule))
        return false;
    const bool reserved = name.isEmpty() || sameText(name, undoScheduleName);
    if (reserved)
        context.prompter.inform(name.isEmpty() ? emptyNameText : nameTakenText(name));
    return !reserved;
}

qint64 insertName(Database &db, const ScheduleTitle &title)
{
    return db.InsertRecs("INSERT INTO schedname (schedname, comment) VALUES (?, ?)",
                         {SqlQuote(title.name), SqlQuote(title.description)});
}

/// Looks for the name under the write lock, so that two computers cannot both find it free. Returns the new
/// schedule's key, or 0 when the name is taken.
qint64 insertUnlessTaken(Database &db, const ScheduleTitle &title)
{
    Transaction transaction(db);
    if (!schedulesNamed(db, title.name).empty())
        return 0;
    const qint64 id = insertName(db, title);
    transaction.commit();
    return id;
}

void moveRows(Database &db, const QString &oldName, const QString &newName)
{
    const ScheduleFileRows rows(db);
    if (!sameText(oldName, newName))
        rows.deleteSupersededFigures(oldName, newName);
    rows.moveRows(oldName, newName);
    // The schedule that the next start opens goes along, also for a computer that did not end its run.
    db.UdateRecs(
        "UPDATE options SET optionvalue = ? WHERE optionname = 'currentschedule' AND optionvalue = ?",
        {newName, oldName});
}

Renaming renameUnlessTaken(Context &context, qint64 id, const QString &name, const QString &description)
{
    Database &db = context.db;
    Transaction transaction(db);
    const std::optional<NamedSchedule> old = readNamedSchedule(db, id);
    if (!old)
        return Renaming::ScheduleGone;
    if (std::ranges::any_of(schedulesNamed(db, name),
                            [&](const NamedSchedule &other) { return other.id != id; }))
        return Renaming::NameTaken;

    db.UdateRecs("UPDATE schedname SET schedname = ?, comment = ? WHERE id = ?",
                 {name, SqlQuote(description), id});
    if (name != old->name)
        moveRows(db, old->name, name);
    transaction.commit();

    if (isOpen(context, *old))
        context.session.setOpenSchedule({id, name});
    return Renaming::Done;
}

/// False, with nothing changed, when a schedule that is to be kept has the name. The open schedule's rows are
/// read under the name that it has now; when it has been deleted, nothing is copied.
bool copyOpenSchedule(Context &context, const ScheduleTitle &title, Existing existing)
{
    ScheduleWrite write(context);
    Database &db = write.db();
    const QString &source = write.sname();
    const std::vector<NamedSchedule> replaced = schedulesNamed(db, title.name);
    if (!replaced.empty() && existing == Existing::Keep)
        return false;
    const qint64 targetId = replaced.empty() ? insertName(db, title) : replaced.front().id;

    const QString target = replaced.empty() ? SqlQuote(title.name) : replaced.front().name;
    if (!sameText(source, target)) {
        const ScheduleFileRows rows(db);
        if (!replaced.empty())
            rows.deleteRowsOf("sched", target);
        rows.deleteRowsOf("daynote", target);
        copyEntriesInto(write, target, "ORDER BY sday, schedid", {});
        rows.copyFigures(source, target);
    }
    write.commit();

    context.session.setOpenSchedule({targetId, target});
    return true;
}

QString contentsText(const ScheduleSummary &summary, const Options &options)
{
    if (summary.entryCount == 0)
        return "does not contain any schedule entries.";
    const QString count = QString::number(summary.entryCount);
    const QString first = formatDate(summary.firstDay, options.gs_ReportDateFormat);
    if (summary.firstDay.isValid() && summary.firstDay == summary.lastDay)
        return "contains " + count + " scehdule entries entered on " + first;
    return "contains " + count + " schedule entries entered from " + first + " to "
           + formatDate(summary.lastDay, options.gs_ReportDateFormat);
}

bool confirmDeletion(Context &context, qint64 id)
{
    const std::optional<ScheduleSummary> summary = summarizeSchedule(context.db, id);
    return summary
           && context.prompter.confirm("You are about to delete the " + summary->name
                                           + " Schedule File. This Schedule File "
                                           + contentsText(*summary, context.options) + " Continue?",
                                       Icon::Exclamation);
}

void deleteWithContents(Context &context, qint64 id)
{
    Database &db = context.db;
    Transaction transaction(db);
    // Another computer may have renamed or deleted it while the question was on the screen.
    const std::optional<NamedSchedule> schedule = readNamedSchedule(db, id);
    if (!schedule)
        return;
    for (const QString table : scheduleTables)
        ScheduleFileRows(db).deleteRowsOf(table, schedule->name);
    db.DeleteRecs("DELETE FROM schedname WHERE id = ? OR schedname = ?", {id, schedule->name});
    transaction.commit();

    if (isOpen(context, *schedule)) {
        context.session.closeSchedule();
        context.session.gb_ScheduleChanged = false;
    }
}

} // namespace

bool openSchedule(Context &context, qint64 id)
{
    const std::optional<NamedSchedule> schedule = readNamedSchedule(context.db, id);
    if (schedule)
        context.session.setOpenSchedule({schedule->id, schedule->name});
    return schedule.has_value();
}

bool createSchedule(Context &context, const ScheduleTitle &title)
{
    const QString name = SqlQuote(title.name);
    if (!mayUseName(context, name, noNameText))
        return false;
    const qint64 id = insertUnlessTaken(context.db, title);
    if (id == 0) {
        context.prompter.inform(nameTakenText(name));
        return false;
    }
    context.session.setOpenSchedule({id, name});
    return true;
}

bool renameSchedule(Context &context, qint64 id, const ScheduleTitle &title, const QString &shownName)
{
    const QString name = SqlQuote(title.name);
    if (!mayUseName(context, name, noNameText))
        return false;
    const Renaming outcome = renameUnlessTaken(context, id, name, title.description);
    if (outcome == Renaming::NameTaken)
        context.prompter.inform(nameTakenText(name));
    else if (outcome == Renaming::ScheduleGone && id == context.session.openScheduleKey())
        closeVanishedSchedule(context);
    else if (outcome == Renaming::ScheduleGone && !shownName.isEmpty())
        reportVanishedSchedule(context, shownName);
    else if (outcome == Renaming::ScheduleGone)
        reportUnreadableScheduleName(context);
    return outcome == Renaming::Done;
}

bool saveScheduleAs(Context &context, const ScheduleTitle &title)
{
    const QString name = SqlQuote(title.name);
    if (!mayUseName(context, name, "Please enter a schedule name."))
        return false;
    if (copyOpenSchedule(context, title, Existing::Keep))
        return true;
    return context.prompter.confirm(nameTakenText(name) + " Replace it?", Icon::Information)
           && copyOpenSchedule(context, title, Existing::Replace);
}

bool deleteSchedule(Context &context, qint64 id)
{
    try {
        if (!context.require(Right::Schedule) || !confirmDeletion(context, id))
            return false;
        deleteWithContents(context, id);
        return true;
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Unable to delete schedule. " + failure.description());
        return false;
    }
}

void deleteUnnamedEntries(Database &db)
{
    ScheduleFileRows(db).deleteRowsOf("sched", "");
}

void reportUnreadableScheduleName(Context &context)
{
    context.prompter.warn("Unable to obtain the schedule name. [Edit Schedule]");
}

} // namespace ombrivel
