#pragma once

#include "core/Week.h"

#include <span>
#include <vector>

namespace ombrivel {

/// One day of one employee's leave.
struct LeaveRow
{
    qint64 personid = 0;
    QDate sday;
    QString typeofleave;
};

/// Consecutive days on which one employee has leave of one type.
struct LeaveRun
{
    qint64 personid = 0;
    DateRange days;
    QString typeofleave;

    /// "Mar 03, 2026", or "Mar 03, 2026 - Mar 07, 2026" for several days.
    QString dateText() const;
};

/// Groups rows that come employee by employee and day by day. A gap, a second row for a day, another type and
/// another employee each start a new run. Rows without a valid day are left out.
std::vector<LeaveRun> leaveRuns(std::span<const LeaveRow> rows);

} // namespace ombrivel
