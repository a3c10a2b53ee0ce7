#include "schedulefiles/DefaultSchedule.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/Entry.h"
#include "core/OpenSchedule.h"
#include "platform/DateFormat.h"
#include "schedulefiles/Undo.h"

#include <algorithm>

namespace ombrivel {

namespace {

/// All of it, also at the calendar's ends, where it cannot be stored.
DateRange currentCycle(const Context &context)
{
    const int preferredLength = context.options.gi_defaultschedlength;
    return DateRange::starting(context.weekOf(context.session.gdt_CurrentDate).first,
                               preferredLength < 1 ? daysPerWeek : preferredLength);
}

QString daysText(DateRange cycle)
{
    return formatDate(cycle.first, gs_DailyCaptionDateFormat) + " to "
           + formatDate(cycle.last, gs_DailyCaptionDateFormat);
}

QTime withoutSeconds(QTime time)
{
    return {time.hour(), time.minute()};
}

void storeCycle(Context &context, DateRange cycle)
{
    ScheduleWrite write(context);
    Database &db = write.db();
    deleteDefaultSchedule(db);
    for (const Entry &entry : readDailyEntries(db, write.sname(), cycle, {})) {
        db.InsertRecs(
            "INSERT INTO scheddefault (personid, lname, fname, sdayname, strttime, endtime, position, "
            "shift, section, comment, daynum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {entry.personid, SqlQuote(entry.lname), SqlQuote(entry.fname), DayName(entry.sday),
             withoutSeconds(entry.strttime.time()), withoutSeconds(entry.endtime.time()),
             SqlQuote(entry.position), SqlQuote(entry.shift), SqlQuote(entry.section),
             SqlQuote(entry.comment), cycle.first.daysTo(entry.sday) + 1});
    }
    write.commit();
}

/// The entries that the default schedule puts on the days of `cycle`.
std::vector<Entry> defaultEntries(Database &db, DateRange cycle, const QString &sname)
{
    const auto entryFrom = [&](const SqlRow &row) {
        const QDate day = cycle.first.addDays(row.integer(0) - 1);
        const TimeSpan span = TimeSpan::onDay(day, row.time(1), row.time(2));
        return Entry{.personid = row.id(3),
                     .lname = row.text(4),
                     .fname = row.text(5),
                     .sday = day,
                     .strttime = span.start,
                     .endtime = span.end,
                     .position = row.text(6),
                     .shift = row.text(7),
                     .section = row.text(8),
                     .comment = row.text(9),
                     .sname = sname};
    };
    std::vector<Entry> entries = db.OpenRecordsetSql(
        "SELECT daynum, strttime, endtime, personid, lname, fname, position, shift, section, comment "
        "FROM scheddefault WHERE daynum BETWEEN 1 AND ? ORDER BY daynum, rowid",
        {cycle.dayCount()}, entryFrom);
    std::erase_if(entries,
                  [](const Entry &entry) { return !entry.strttime.isValid() || !entry.endtime.isValid(); });
    return entries;
}

/// False, with nothing changed, when an entry would end on a day that cannot be stored: the cycle may end on
/// the calendar's last day, and an entry that passes midnight on it after that.
bool replaceCycle(Context &context, DateRange cycle)
{
    ScheduleWrite write(context);
    const std::vector<Entry> entries = defaultEntries(context.db, cycle, write.sname());
    if (!isStorable(entries))
        return false;
    SaveUndo(write, cycle, "Undo Get Default Schedule", Snapshot::Move);
    for (const Entry &entry : entries)
        insertEntry(write, entry);
    write.commit();
    context.session.gb_ScheduleChanged = true;
    return true;
}

bool confirmReplacement(Context &context, DateRange cycle)
{
    if (!hasDefaultSchedule(context.db)) {
        context.prompter.inform("The current default weekly schedule is blank.");
        return false;
    }
    return context.prompter.confirm("The current default schedule is " + QString::number(cycle.dayCount())
                                        + " days long. Any existing schedule entries from " + daysText(cycle)
                                        + " will be replaced. Continue?",
                                    Icon::Exclamation, "Get default schedule");
}

} // namespace

bool hasDefaultSchedule(Database &db)
{
    return db.readNumber("SELECT EXISTS (SELECT 1 FROM scheddefault)") != 0;
}

void deleteDefaultSchedule(Database &db)
{
    db.DeleteRecs("DELETE FROM scheddefault");
}

void saveAsDefaultSchedule(Context &context)
{
    if (!context.requireOpenSchedule() || !context.require(Right::Schedule))
        return;
    const DateRange cycle = currentCycle(context);
    if (!requireStorable(context.prompter, cycle))
        return;
    const QString question = context.options.gs_WeekStartDay
                             + " is designated as the first day of the workweek and the default schedule is "
                             + QString::number(cycle.dayCount())
                             + " days long. The default schedule will use the data from " + daysText(cycle)
                             + ". Continue?";
    try {
        if (context.prompter.confirm(question, Icon::Information, "Save as default schedule"))
            storeCycle(context, cycle);
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Error occurred creating default weekly schedule, " + failure.description());
    }
}

bool getDefaultSchedule(Context &context)
{
    if (!context.requireOpenSchedule() || !context.require(Right::Schedule))
        return false;
    const DateRange cycle = currentCycle(context);
    try {
        if (!requireStorable(context.prompter, cycle) || !confirmReplacement(context, cycle))
            return false;
        if (!replaceCycle(context, cycle)) {
            tellOutsideCalendar(context.prompter);
            return false;
        }
        return true;
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Error occurred while getting default weekly schedule, "
                              + failure.description());
        return false;
    }
}

} // namespace ombrivel
