#include "schedule/DayFigures.h"

#include "core/Context.h"
#include "schedule/Absences.h"
#include "schedule/Bookings.h"

#include <QHash>

#include <algorithm>

namespace ombrivel {

namespace {

qint64 minutesOf(const SqlRow &row)
{
    return row.dateTime(0).minutesTo(row.dateTime(1));
}

void warnOfLaborCost(Context &context, const ReadFailure &failure)
{
    context.prompter.warn("An error occurred while getting daily labor costs [LaborCostDay], error: "
                              + failure.description(),
                          "Ombrivel Error");
}

} // namespace

Fraction LaborCostDay(Context &context, QDate day)
{
    Wages cost;
    try {
        context.db.forEachRow("SELECT strttime, endtime, hourlyrate FROM sched JOIN person USING (personid) "
                              "WHERE sname = ? AND sday = ? AND active <> 0",
                              {SqlQuote(context.session.openScheduleName()), day}, [&](const SqlRow &row) {
                                  cost += Wages(std::max<qint64>(minutesOf(row), 0), row.money(2));
                              });
    } catch (const ReadFailure &failure) {
        warnOfLaborCost(context, failure);
        return {};
    }
    return cost.exact();
}

Fraction LaborCostDay(Context &context, std::span<const Entry> dayEntries)
{
    QHash<qint64, Money> rates;
    try {
        context.db.forEachRow("SELECT personid, hourlyrate FROM person WHERE active <> 0", {},
                              [&](const SqlRow &row) { rates.insert(row.id(0), row.money(1)); });
    } catch (const ReadFailure &failure) {
        warnOfLaborCost(context, failure);
        return {};
    }
    Wages cost;
    for (const Entry &entry : dayEntries) {
        if (const auto rate = rates.constFind(entry.personid); rate != rates.cend())
            cost += Wages(std::max<qint64>(entry.minutes(), 0), *rate);
    }
    return cost.exact();
}

Fraction DayHoursTotal(Context &context, QDate day)
{
    qint64 minutes = 0;
    context.db.forEachRow(
        "SELECT strttime, endtime FROM sched WHERE sname = ? AND sday = ? AND personid <> ?",
        {SqlQuote(context.session.openScheduleName()), day, unassignedId},
        [&](const SqlRow &row) { minutes += minutesOf(row); });
    return hoursOf(minutes);
}

Fraction DayHoursTotal(std::span<const Entry> dayEntries)
{
    qint64 minutes = 0;
    for (const Entry &entry : dayEntries) {
        if (!entry.isUnassigned())
            minutes += entry.minutes();
    }
    return hoursOf(minutes);
}

Workload readWorkload(Context &context, qint64 personid, QDate day)
{
    const DateRange week = context.weekOf(day);
    const Bookings bookings(context, week, personid);
    const BookedLeave leave(context.db, DateRange::oneDay(day), personid);
    return {.dayMinutes = bookings.minutesScheduled(personid, DateRange::oneDay(day)),
            .dayEntries = bookings.entryCount(personid, day),
            .leaveType = leave.GetLeaveType(personid, day),
            .weekMinutes = bookings.minutesScheduled(personid, week),
            .hoursRequested = context.db.readFirst(
                "SELECT hoursperweek FROM person WHERE personid = ? AND hoursperweek IS NOT NULL", {personid},
                [](const SqlRow &row) { return row.real(0); })};
}

} // namespace ombrivel
