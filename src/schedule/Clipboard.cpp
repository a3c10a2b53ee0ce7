#include "schedule/Clipboard.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/KnownItem.h"
#include "core/OpenSchedule.h"
#include "core/Person.h"
#include "schedule/DeleteEntries.h"
#include "schedule/Rules.h"
#include "schedulefiles/Undo.h"

#include <QSet>

namespace ombrivel {

namespace {

const QString clipboardFields =
    QStringLiteral("personid, lname, fname, strttime, endtime, position, shift, section, comment");

void addtopastebuffer(Context &context, qint64 schedid)
{
    std::optional<Entry> entry;
    try {
        entry = readEntry(context.db, schedid);
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Error occurred adding to paste buffer. " + failure.description());
        // No longer a `ReadFailure`, to which the command would add a message of its own.
        throw ReportedFailure(failure.number(), failure.description());
    }
    if (!entry)
        return;
    context.db.InsertRecs("INSERT INTO schedpaste (" + clipboardFields
                              + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          {entry->personid, SqlQuote(entry->lname), SqlQuote(entry->fname), entry->strttime,
                           entry->endtime, SqlQuote(entry->position), SqlQuote(entry->shift),
                           SqlQuote(entry->section), SqlQuote(entry->comment)});
}

void replaceClipboard(Context &context, std::span<const Entry> entries)
{
    context.db.DeleteRecs("DELETE FROM schedpaste");
    for (const Entry &entry : entries)
        addtopastebuffer(context, entry.schedid);
}

/// The clipboard's entries as they would lie on the current day of the open schedule.
std::vector<Entry> readClipboard(Context &context)
{
    const QDate day = context.session.gdt_CurrentDate;
    const auto entryFrom = [&](const SqlRow &row) {
        const bool isOpenSlot = row.id(0) == unassignedId;
        const bool passesMidnight = row.dateTime(3).date() != row.dateTime(4).date();
        return Entry{.personid = row.id(0),
                     .lname = isOpenSlot ? gs_Unassigned : row.NullToEmpty(1),
                     .fname = isOpenSlot ? QString() : row.NullToEmpty(2),
                     .sday = day,
                     .strttime = {day, row.time(3)},
                     .endtime = {day.addDays(passesMidnight ? 1 : 0), row.time(4)},
                     .position = row.NullToEmpty(5),
                     .shift = row.NullToEmpty(6),
                     .section = row.NullToEmpty(7),
                     .comment = row.NullToEmpty(8),
                     .sname = context.session.openScheduleName()};
    };
    return context.db.OpenRecordsetSql("SELECT " + clipboardFields + " FROM schedpaste ORDER BY rowid", {},
                                       entryFrom);
}

/// An entry to paste, with what it names as the review found it, so that the write takes their names of then.
struct PastedEntry
{
    Entry entry;
    std::optional<KnownEmployee> employee; ///< None for one who was deleted before: the entry keeps his name.
    KnownItem shift;
    KnownItem position;
    KnownItem section;
};

/// Puts the rules' objections to the user, entry by entry, before anything is written.
class PasteReview
{
public:
    explicit PasteReview(Context &context)
        : m_prompter(context.prompter)
        , m_copied(readClipboard(context))
        , m_rules(context, DateRange::oneDay(context.session.gdt_CurrentDate))
        , m_shifts(context.db, ItemKind::Shift)
        , m_positions(context.db, ItemKind::Position)
        , m_sections(context.db, ItemKind::Section)
    {
        for (const Person &person : readPersons(context.db, Staff::All))
            m_onFile.insert(person.personid);
    }

    std::vector<PastedEntry> acceptedEntries()
    {
        if (!requireStorable(m_prompter, m_copied))
            return {};
        std::vector<PastedEntry> accepted;
        for (const Entry &entry : m_copied) {
            const Verdict verdict = judge(entry);
            if (verdict == Verdict::Stop)
                break;
            if (verdict == Verdict::Paste) {
                accepted.push_back(held(entry));
                m_rules.bookings.add(entry);
            }
        }
        return accepted;
    }

private:
    enum class Verdict { Paste, LeaveOut, Stop };

    Verdict judge(const Entry &entry) const
    {
        if (entry.isUnassigned())
            return Verdict::Paste;
        const QString name = listedEmployeeName(entry.lname, entry.fname);
        if (m_rules.bookings.CheckPasteConflict(entry.personid, entry.sday, entry.span()))
            return goesOnAfterOverlap(name) ? Verdict::LeaveOut : Verdict::Stop;
        return !m_onFile.contains(entry.personid) || overridesAbsences(entry, name) ? Verdict::Paste
                                                                                    : Verdict::Stop;
    }

    bool goesOnAfterOverlap(const QString &name) const
    {
        if (m_copied.size() > 1)
            return confirm(name + " is already scheduled for that time. Continue?");
        m_prompter.inform(name + " is already scheduled for that time.");
        return false;
    }

    bool overridesAbsences(const Entry &entry, const QString &name) const
    {
        const bool available = m_rules.availability.IsAvailable(entry.personid, entry.sday,
                                                                entry.strttime.time(), entry.endtime.time());
        if (!available && !confirm(name + " is not available for that time. Override?"))
            return false;
        return !m_rules.leave.isOnLeave(entry.personid, entry.sday)
               || confirm(name + " is scheduled for leave that day. Override?");
    }

    bool confirm(const QString &question) const { return m_prompter.confirm(question, Icon::Information); }

    PastedEntry held(const Entry &entry) const
    {
        std::optional<KnownEmployee> employee;
        if (entry.isUnassigned() || m_onFile.contains(entry.personid))
            employee = KnownEmployee{entry.personid, listedEmployeeName(entry.lname, entry.fname)};
        return {entry, employee, m_shifts.named(entry.shift), m_positions.named(entry.position),
                m_sections.named(entry.section)};
    }

    Prompter &m_prompter;
    std::vector<Entry> m_copied;
    Rules m_rules;
    QSet<qint64> m_onFile;
    ItemChoices m_shifts;
    ItemChoices m_positions;
    ItemChoices m_sections;
};

/// The entries under the names that their employees and items have now; nothing, after the message, when one
/// of them has gone.
std::optional<std::vector<Entry>> entriesNow(const ScheduleWrite &write, std::vector<PastedEntry> pasted)
{
    ItemFollower follower(write);
    std::vector<Entry> entries;
    for (PastedEntry &held : pasted) {
        Entry &entry = held.entry;
        if (held.employee) {
            const std::optional<Person> person = follower.follow(*held.employee);
            if (!person)
                return std::nullopt;
            entry.lname = person->lname;
            entry.fname = person->fname;
        }
        if (!follower.follow(held.shift) || !follower.follow(held.position) || !follower.follow(held.section))
            return std::nullopt;
        entry.shift = held.shift.name;
        entry.position = held.position.name;
        entry.section = held.section.name;
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// Whether another computer has booked one of the employees for the time since the review, asked of the day
/// as it is now; the message that the review would have given waits for the end of the transaction.
bool bookedMeanwhile(Context &context, std::vector<Entry> &entries, const QString &sname)
{
    Bookings now(context, DateRange::oneDay(context.session.gdt_CurrentDate));
    for (Entry &entry : entries) {
        entry.sname = sname;
        if (!entry.isUnassigned() && now.CheckPasteConflict(entry.personid, entry.sday, entry.span())) {
            const QString name = listedEmployeeName(entry.lname, entry.fname);
            Prompter &prompter = context.prompter;
            context.db.afterTransaction(
                [&prompter, name] { prompter.inform(name + " is already scheduled for that time."); });
            return true;
        }
        now.add(entry);
    }
    return false;
}

bool storePasted(Context &context, std::vector<PastedEntry> pasted)
{
    ScheduleWrite write(context);
    std::optional<std::vector<Entry>> entries = entriesNow(write, std::move(pasted));
    if (!entries || bookedMeanwhile(context, *entries, write.sname()))
        return false;
    saveUndoOfCurrentDay(write, "Undo Paste");
    for (const Entry &entry : *entries)
        insertEntry(write, entry);
    write.commit();
    context.session.gb_ScheduleChanged = true;
    return true;
}

} // namespace

bool copyEntries(Context &context, std::span<const Entry> entries)
{
    if (entries.empty()) {
        if (context.rights.allows(Right::Schedule))
            ClearUndo(context);
        return false;
    }
    if (!context.require(Right::Schedule))
        return false;

    Transaction transaction(context.db);
    ClearUndo(context);
    replaceClipboard(context, entries);
    transaction.commit();
    return true;
}

bool cutEntries(Context &context, std::span<const Entry> entries, CutUndo undo)
{
    if (entries.empty() || !context.require(Right::Schedule))
        return false;
    try {
        ScheduleWrite write(context);
        replaceClipboard(context, entries);
        if (undo == CutUndo::Offered)
            saveUndoOfCurrentDay(write, "Undo Cut");
        else
            ClearUndo(context);
        removeEntries(write, entries);
        write.commit();
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Error occurred cutting schedule entries. " + failure.description());
        throw;
    }
    return true;
}

bool pasteEntries(Context &context)
{
    if (!context.session.hasOpenSchedule()) {
        context.prompter.inform("No schedule file is open. Please open a schedule file or create a new one.");
        return false;
    }
    if (!context.require(Right::Schedule))
        return false;
    try {
        if (std::vector<PastedEntry> accepted = PasteReview(context).acceptedEntries(); !accepted.empty())
            return storePasted(context, std::move(accepted));
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Error occurred pasting schedule entries. " + failure.description());
        throw;
    }
    return true;
}

} // namespace ombrivel
