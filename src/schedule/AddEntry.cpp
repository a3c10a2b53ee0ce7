#include "schedule/AddEntry.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "core/Person.h"
#include "schedule/EntryChecks.h"
#include "schedulefiles/Undo.h"

namespace ombrivel {

namespace {

bool passesRules(const EntryChecks &checks)
{
    return !checks.CheckAddConflict() && checks.confirmShiftLength()
           && checks.confirmDoubleShift("Double Shift Alert")
           && checks.confirmWeekInOvertime("Overtime Alert")
           && checks.confirmReachingOvertime("Overtime Alert")
           && checks.confirmAvailability(Icon::Exclamation) && checks.confirmLeave(Icon::Exclamation);
}

std::optional<Person> employeeToSchedule(Context &context, const KnownEmployee &employee)
{
    if (employee.personid == unassignedId)
        return Person{.personid = unassignedId, .lname = gs_Unassigned};
    std::optional<Person> person = readPerson(context.db, employee.personid);
    if (!person)
        context.prompter.warn(goneText(context.session, employee));
    return person;
}

Entry entryFor(const Context &context, const Person &person, const QuickEntry &values)
{
    const QDate day = context.session.gdt_CurrentDate;
    const TimeSpan span = TimeSpan::onDay(day, values.start, values.end);
    return {.personid = person.personid,
            .lname = person.lname,
            .fname = person.fname,
            .sday = day,
            .strttime = span.start,
            .endtime = span.end,
            .position = context.options.gb_DailyUseQuickBarPosition ? values.position.name : person.primpos,
            .shift = values.shift.name,
            .section = values.section.name,
            .sname = context.session.openScheduleName()};
}

/// Stores the entry under the names that its schedule, its employee and the bar's items have now, unless one
/// of them has gone or another computer has booked the employee for the time meanwhile: then 0, after the
/// message. A failed write has shown its one message.
qint64 store(Context &context, Entry &entry, const KnownEmployee &employee, QuickEntry values,
             const std::optional<EntryChecks> &checks)
{
    ScheduleWrite write(context);
    ItemFollower follower(write);
    const std::optional<Person> person = follower.follow(employee);
    if (!person || !follower.follow(values.shift) || !follower.follow(values.position)
        || !follower.follow(values.section))
        return 0;
    entry = entryFor(context, *person, values);
    entry.sname = write.sname();
    if (checks && checks->collidesNow())
        return 0;
    ClearUndo(context);
    const qint64 schedid = insertEntry(write, entry);
    write.commit();
    context.session.gb_ScheduleChanged = true;
    return schedid;
}

} // namespace

bool mayAddEntries(Context &context)
{
    if (!context.session.hasOpenSchedule()) {
        context.prompter.warn("No schedule file is open.");
        return false;
    }
    return context.require(Right::Schedule);
}

std::optional<Entry> addToSchedule(Context &context, const KnownEmployee &employee, const QuickEntry &values)
{
    if (!mayAddEntries(context))
        return std::nullopt;
    try {
        const std::optional<Person> person = employeeToSchedule(context, employee);
        if (!person)
            return std::nullopt;
        Entry entry = entryFor(context, *person, values);
        if (!requireStorable(context.prompter, std::span(&entry, 1)))
            return std::nullopt;
        std::optional<EntryChecks> checks;
        if (!entry.isUnassigned()) {
            checks.emplace(context, *person, entry.sday, entry.span());
            if (!passesRules(*checks))
                return std::nullopt;
        }
        entry.schedid = store(context, entry, employee, values, checks);
        return entry.schedid != 0 ? std::optional(entry) : std::nullopt;
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Unable to add to add schedule record [addfromlv]. " + failure.description());
        throw;
    }
}

} // namespace ombrivel
