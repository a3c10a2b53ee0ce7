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

EditOutcome store(Context &context, const Entry &loaded, const EntryEdit &edit, const Person &employee,
                  TimeSpan span, const std::optional<EntryChecks> &checks)
{
    ScheduleWrite write(context);
    if (checks && bookedMeanwhile(loaded, employee, *checks))
        return EditOutcome::Stopped;
    SaveUndo(write, DateRange::oneDay(loaded.sday), "Undo Edit Schedule", Snapshot::Copy);
    const qint64 found = write.update(
        "UPDATE sched SET personid = ?, lname = ?, fname = ?, shift = ?, position = ?, section = ?, "
        "strttime = ?, endtime = ?, comment = ? WHERE schedid = ? AND sname = :sname",
        {employee.personid, SqlQuote(employee.lname), SqlQuote(employee.fname), SqlQuote(edit.shift),
         SqlQuote(edit.position), SqlQuote(edit.section), span.start, span.end, SqlQuote(edit.comment),
         loaded.schedid});
    if (found == 0)
        return EditOutcome::Gone;
    write.commit();
    context.session.gb_ScheduleChanged = true;
    return EditOutcome::Saved;
}

EditOutcome checkAndStore(Context &context, const Entry &loaded, const EntryEdit &edit, TimeSpan span)
{
    const std::optional<Person> employee = employeeFor(context.db, loaded, edit.personid);
    if (!employee) {
        context.prompter.show({"No ID was found for the chosen employee. Unable to update the Schedule."});
        return EditOutcome::Stopped;
    }
    // An entry that an undo has put back under a new key would otherwise be found in its own way.
    if (!readEntryToEdit(context, loaded.schedid))
        return EditOutcome::Gone;
    std::optional<EntryChecks> checks;
    if (isChecked(loaded, *employee, edit.newTimes.has_value())) {
        checks.emplace(context, *employee, loaded.sday, span);
        if (!passesRules(loaded, *employee, *checks))
            return EditOutcome::Stopped;
    }
    return store(context, loaded, edit, *employee, span, checks);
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
