#include "tools/AutoSchedule.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "platform/DateFormat.h"
#include "schedulefiles/Undo.h"

namespace ombrivel {

namespace {

constexpr QStringView dayFormat = u"ddd mmm dd, yyyy";

/// Returns how many entries were not open yet.
qint64 openAllEntries(const ScheduleWrite &write, DateRange days)
{
    return write.update("UPDATE sched SET personid = ?1, lname = ?2, fname = '' "
                        "WHERE sname = :sname AND sday BETWEEN ?4 AND ?5 "
                        "AND (personid IS NOT ?1 OR lname IS NOT ?2 OR fname IS NOT '')",
                        {unassignedId, gs_Unassigned, days.first, days.last});
}

void store(const ScheduleWrite &write, const Assignment &assignment)
{
    const Person &person = assignment.person;
    write.update("UPDATE sched SET personid = ?, lname = ?, fname = ? WHERE schedid = ? AND sname = :sname",
                 {person.personid, SqlQuote(person.lname), SqlQuote(person.fname), assignment.schedid});
}

QString outcomeText(AutoRun::Kind kind, AutoResult result)
{
    if (result.remaining == 0)
        return "All **Unassigned** schedule entries were filled.";
    const bool saysRemains = kind == AutoRun::Kind::Rebuild && result.remaining == 1;
    return QString::number(result.filled)
           + (result.filled == 1 ? "  schedule entry was filled." : "  schedule entries were filled.") + '\n'
           + QString::number(result.remaining)
           + (saysRemains ? " remains **Unassigned**." : " remain **Unassigned**.");
}

} // namespace

bool mayRun(Context &context, const AutoRun &run)
{
    if (!context.require(Right::Schedule) || !requireStorable(context.prompter, run.days))
        return false;
    return run.kind == AutoRun::Kind::Fill
           || context.prompter.confirm("The live schedule for " + describeDays(run.days, " through ")
                                           + " will be rebuilt. Continue?",
                                       Icon::Information, "Auto Schedule Builder");
}

AutoResult RunAutoSchedule(Context &context, const AutoRun &run, const SweepProgress &progress)
{
    const bool rebuilds = run.kind == AutoRun::Kind::Rebuild;
    // The scheduler reads the entries under the name that this finds.
    ScheduleWrite write(context);
    SaveUndo(write, run.days, "Undo Automatic Schedule", Snapshot::Copy);
    const qint64 opened = rebuilds ? openAllEntries(write, run.days) : 0;

    Scheduler scheduler(context, run.days, rebuilds ? Reach::OpenSchedule : Reach::ByOption, progress);
    const std::vector<Assignment> assignments = scheduler.plan();
    for (const Assignment &assignment : assignments)
        store(write, assignment);

    const AutoResult result{std::ssize(assignments), scheduler.openCount()};
    if (!rebuilds && result.filled == 0 && result.remaining > 0)
        ClearUndo(context);
    write.commit();

    if (opened > 0 || result.filled > 0)
        context.session.gb_ScheduleChanged = true;
    return result;
}

void showSummary(Context &context, const AutoRun &run, AutoResult result)
{
    const bool oneDay = run.days.dayCount() == 1;
    if (result.foundOpenEntries()) {
        context.prompter.inform((oneDay ? "For " : "For the week of ") + describeDays(run.days) + "\n\n"
                                    + outcomeText(run.kind, result),
                                "Automatic Scheduler Finished");
    } else {
        context.prompter.inform((oneDay ? "There are no **Unassigned** schedule entries for "
                                        : "There are no **Unassigned** schedule entries from ")
                                    + describeDays(run.days, " through "),
                                "Automatic Schedule Builder");
    }
}

QString describeDays(DateRange days, const QString &joint)
{
    const QString first = formatDate(days.first, dayFormat);
    return days.dayCount() == 1 ? first : first + joint + formatDate(days.last, dayFormat);
}

} // namespace ombrivel
