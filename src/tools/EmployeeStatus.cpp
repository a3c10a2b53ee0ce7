#include "tools/EmployeeStatus.h"

#include "core/Context.h"
#include "core/Person.h"
#include "schedule/Rules.h"

namespace ombrivel {

std::vector<EmployeeStatus> readEmployeeStatuses(Context &context, TimeSpan span)
{
    std::vector<EmployeeStatus> statuses = context.db.OpenRecordsetSql(
        "SELECT personid, fname, lname, primpos, phone FROM person WHERE active <> 0 "
        "ORDER BY lname, fname, personid",
        {}, [&](const SqlRow &row) {
            return EmployeeStatus{row.id(0),
                                  FormatPersonName(context.options, row.NullToEmpty(1), row.NullToEmpty(2)),
                                  row.NullToEmpty(3), row.NullToEmpty(4)};
        });

    const QDate day = span.start.date();
    const Rules rules(context, DateRange::oneDay(day));
    for (EmployeeStatus &status : statuses) {
        const qint64 personid = status.personid;
        status.clashes = rules.bookings.IsScheduledAt(personid, day, span);
        status.requestedOff =
            !rules.availability.IsAvailable(personid, day, span.start.time(), span.end.time());
        status.leave = rules.leave.GetLeaveType(personid, day);
        if (rules.bookings.entryCount(personid, day) > 0)
            status.minutesThatDay = rules.bookings.minutesScheduled(personid, DateRange::oneDay(day));
    }
    return statuses;
}

} // namespace ombrivel
