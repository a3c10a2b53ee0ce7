#include "schedule/EditEntry.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "platform/TextOrder.h"
#include "schedule/EntryChecks.h"
#include "schedulefiles/Undo.h"

namespace ombrivel {

namespace {

void reportProblem(Prompter &prompter, const QString &description)
{
    prompter.warn("There was a problem updating the schedule record [Schedule Edit].  " + description);
}

/// Asks about times that look like a slip.
bool confirmOddTimes(Prompter &prompter, TimeSpan span)
{
    const QString title = "Edit Schedule Entry";
    if (span.start == span.end) {
        return prompter.confirm(
            "The start time is equal to the end time, this shift is 0 hours long, is this correct?",
            Icon::Exclamation, title);
    }
    if (!mayMistakeMidnightForNoon(span))
        return true;
    return prompter.confirm("Note: 12:00 AM is 12 midnight not 12 noon. You've just entered a shift longer "
                            "than 12 hours, is this correct?",
                            Icon::Exclamation, title);
}

/// The employee under the present names. An entry may keep an employee who has been deleted.
std::optional<Person> employeeFor(Database &db, const Entry &loaded, qint64 personid)
{
    if (personid == unassignedId)
        return Person{.personid = unassignedId, .lname = gs_Unassigned};
    std::optional<Person> employee = readPerson(db, personid);
    if (!employee && personid == loaded.personid)
        return Person{.personid = personid, .lname = loaded.lname, .fname = loaded.fname};
    return employee;
}

/// The columns to write, each with its value.
struct Changes
{
    QStringList columns;
    SqlValues values;

    void add(const QString &column, SqlValue value)
    {
        columns += column + " = ?";
        values.push_back(std::move(value));
    }
};

/// What the user changed, under the names that the items have now; nothing, after the message, when the
/// chosen employee or an item has gone. The entry's own employee keeps it after a delete, under the names it
/// has. An employee left as he was is not written, only his names of now.
std::optional<Changes> changesNow(const ScheduleWrite &write, const Entry &base, const EntryEdit &edit,
                                  TimeSpan span)
{
    ItemFollower follower(write);
    Changes changes;
    if (edit.employee) {
        const qint64 personid = edit.employee->personid;
        const std::optional<Person> employee = personid == base.personid
                                                   ? employeeFor(write.db(), base, personid)
                                                   : follower.follow(*edit.employee);
        if (!employee)
            return std::nullopt;
        changes.add("personid", employee->personid);
        changes.add("lname", SqlQuote(employee->lname));
        changes.add("fname", SqlQuote(employee->fname));
    } else if (base.personid != unassignedId) {
        if (const std::optional<Person> employee = readPerson(write.db(), base.personid)) {
            changes.add("lname", SqlQuote(employee->lname));
            changes.add("fname", SqlQuote(employee->fname));
        }
    }
    for (auto [column, chosen] :
         {std::pair{"shift", edit.shift}, {"position", edit.position}, {"section", edit.section}}) {
        if (!chosen)
            continue;
        if (!follower.follow(*chosen))
            return std::nullopt;
        changes.add(column, SqlQuote(chosen->name));
    }
    if (edit.newTimes) {
        changes.add("strttime", span.start);
        changes.add("endtime", span.end);
    }
    if (edit.comment)
        changes.add("comment", SqlQuote(*edit.comment));
    return changes;
}

/// Whether the rules bind the change: not for an open slot, nor for the same employee at the same times.
bool isChecked(const Entry &loaded, const Person &employee, bool timesChanged)
{
    return employee.personid != unassignedId && (employee.personid != loaded.personid || timesChanged);
}

bool passesRules(const Entry &loaded, const Person &employee, const EntryChecks &checks)
{
    const bool sameEmployee = employee.personid == loaded.personid;
    if (sameEmployee)
        return !checks.OverlapsOtherEntry(loaded.schedid) && checks.confirmAvailability(Icon::None);

    const QString title = "Daily Schedule";
    return !checks.CheckAddConflict() && checks.confirmAvailability(Icon::None)
           && checks.confirmLeave(Icon::None) && checks.confirmShiftLength()
           && checks.confirmDoubleShift(title) && checks.confirmWeekInOvertime(title);
}

/// The refusals that ask nothing, again of the rows as they are now: another computer may have booked the
/// employee meanwhile.
bool bookedMeanwhile(const Entry &loaded, const Person &employee, const EntryChecks &checks)
{
    return employee.personid == loaded.personid ? checks.overlapsOtherEntryNow(loaded.schedid)
                                                : checks.collidesNow();
}

/// The outcome; nothing when the entry's employee, which the edit left as he was, has changed since the rules
/// were run for him: they have to be run again.
std::optional<EditOutcome> store(Context &context, const Entry &base, const EntryEdit &edit,
                                 const Person &employee, TimeSpan span,
                                 const std::optional<EntryChecks> &checks)
{
    ScheduleWrite write(context);
    if (!edit.employee) {
        const std::optional<qint64> stored =
            write.db().readFirst("SELECT personid FROM sched WHERE schedid = ? AND sname = ?",
                                 {base.schedid, write.sname()}, [](const SqlRow &row) { return row.id(0); });
        if (!stored)
            return EditOutcome::Gone;
        if (*stored != employee.personid)
            return std::nullopt;
    }
    std::optional<Changes> changes = changesNow(write, base, edit, span);
    if (!changes)
        return EditOutcome::Stopped;
    if (checks && bookedMeanwhile(base, employee, *checks))
        return EditOutcome::Stopped;
    SaveUndo(write, DateRange::oneDay(base.sday), "Undo Edit Schedule", Snapshot::Copy);
    changes->values.push_back(base.schedid);
    const qint64 found = write.update("UPDATE sched SET " + changes->columns.join(", ")
                                          + " WHERE schedid = ? AND sname = :sname",
                                      changes->values);
    if (found == 0)
        return EditOutcome::Gone;
    write.commit();
    context.session.gb_ScheduleChanged = true;
    return EditOutcome::Saved;
}

EditOutcome checkAndStore(Context &context, const Entry &loaded, const EntryEdit &edit, TimeSpan span)
{
    for (;;) {
        // An entry that an undo has put back under a new key would otherwise be found in its own way.
        const std::optional<Entry> now = readEntryToEdit(context, loaded.schedid);
        if (!now)
            return EditOutcome::Gone;
        // The rules go by the employee that the entry will have: the chosen one, or the one it names now.
        const Entry &base = edit.employee ? loaded : *now;
        const KnownEmployee chosen =
            edit.employee.value_or(KnownEmployee{now->personid, listedEmployeeName(now->lname, now->fname)});
        const std::optional<Person> employee = employeeFor(context.db, base, chosen.personid);
        if (!employee) {
            context.prompter.warn(goneText(context.session, chosen));
            return EditOutcome::Stopped;
        }
        std::optional<EntryChecks> checks;
        if (isChecked(base, *employee, edit.newTimes.has_value())) {
            checks.emplace(context, *employee, base.sday, span);
            if (!passesRules(base, *employee, *checks))
                return EditOutcome::Stopped;
        }
        if (const std::optional<EditOutcome> outcome = store(context, base, edit, *employee, span, checks))
            return *outcome;
    }
}

} // namespace

std::optional<Entry> readEntryToEdit(Context &context, qint64 schedid)
{
    // An entry that was moved into the undo snapshot still has its key.
    const std::optional<Entry> entry = readEntry(context.db, schedid);
    return entry && sameText(entry->sname, SqlQuote(context.session.openScheduleName())) ? entry
                                                                                         : std::nullopt;
}

EditOutcome saveEditedEntry(Context &context, const Entry &loaded, const EntryEdit &edit)
{
    if (!context.require(Right::Schedule))
        return EditOutcome::Stopped;

    const TimeSpan span = edit.newTimes.value_or(loaded.span());
    if (!span.start.isValid() || !span.end.isValid()) {
        reportProblem(context.prompter, "The entry lacks its start or end time.");
        return EditOutcome::Stopped;
    }
    if (!requireStorable(context.prompter, DateRange{span.start.date(), span.end.date()}))
        return EditOutcome::Stopped;
    if (edit.newTimes && !confirmOddTimes(context.prompter, span))
        return EditOutcome::Stopped;

    try {
        return checkAndStore(context, loaded, edit, span);
    } catch (const ReadFailure &failure) {
        reportProblem(context.prompter, failure.description());
        return EditOutcome::Stopped;
    }
}

} // namespace ombrivel
