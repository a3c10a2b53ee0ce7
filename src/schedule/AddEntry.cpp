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

std::optional<Person> employeeToSchedule(Context &context, qint64 personid)
{
    if (personid == unassignedId)
        return Person{.personid = unassignedId, .lname = gs_Unassigned};
    std::optional<Person> person = readPerson(context.db, personid);
    if (!person) {
        context.prompter.warn("No record was found for employee ID number " + QString::number(personid)
                              + ", Unable to update the Schedule. Database is corrupt.");
    }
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
            .position = context.options.gb_DailyUseQuickBarPosition ? values.position : person.primpos,
            .shift = values.shift,
            .section = values.section,
            .sname = context.session.openScheduleName()};
}

/// Stores the entry under the name that its schedule has now, unless another computer has booked the
/// employee for the time meanwhile: then 0, after the same message as before. A failed write has shown its
/// one message.
qint64 store(Context &context, Entry &entry, const std::optional<EntryChecks> &checks)
{
    ScheduleWrite write(context);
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

std::optional<Entry> addToSchedule(Context &context, qint64 personid, const QuickEntry &values)
{
    if (!mayAddEntries(context))
        return std::nullopt;
    try {
        const std::optional<Person> person = employeeToSchedule(context, personid);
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
        entry.schedid = store(context, entry, checks);
        return entry.schedid != 0 ? std::optional(entry) : std::nullopt;
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Unable to add to add schedule record [addfromlv]. " + failure.description());
        throw;
    }
}

} // namespace ombrivel
