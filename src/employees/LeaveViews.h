#pragma once

#include "employees/LeaveRuns.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

// What the leave list and the month view show, each from one read.
namespace ombrivel {

struct Context;

/// In place of one employee's key, as in the item "All" of a list of employees.
inline constexpr qint64 allEmployees = 0;

struct LeaveLine
{
    QString name; ///< In the preferred format.
    LeaveRun run;
};

/// The runs of leave within `days`, or of all time, by employee and day. "All" are the active employees.
std::vector<LeaveLine> leaveLines(Context &context, qint64 personid, std::optional<DateRange> days);

/// For each day that has leave, lines such as "Lee, Ann - Vacation" in the order in which it was entered.
/// "All" includes inactive employees, and deleted ones under the name that their leave carries.
QHash<QDate, QStringList> leaveByDay(Context &context, qint64 personid, DateRange days);

} // namespace ombrivel
