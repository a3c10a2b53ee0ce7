#include "schedule/EmployeeMarks.h"

#include "schedule/Rules.h"

namespace ombrivel {

Mark markOf(const Rules &rules, qint64 personid, QDate day, QTime start, QTime end, MarkOrder order)
{
    if (personid == unassignedId)
        return Mark::None;
    const Reach reach = order == MarkOrder::AfterChange ? Reach::OpenSchedule : Reach::ByOption;
    const bool scheduled = rules.bookings.entryCount(personid, day, reach) > 0;

    if (scheduled && order != MarkOrder::DailyList)
        return Mark::Scheduled;
    if (rules.leave.isOnLeave(personid, day))
        return Mark::OnLeave;
    if (!rules.availability.IsAvailable(personid, day, start, end))
        return Mark::Unavailable;
    return scheduled ? Mark::Scheduled : Mark::None;
}

} // namespace ombrivel
