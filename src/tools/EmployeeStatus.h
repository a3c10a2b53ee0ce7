#pragma once

#include "platform/WallTime.h"

#include <QString>

#include <optional>
#include <vector>

namespace ombrivel {

struct Context;

/// Whether an employee could work a span of time, and what stands in the way.
struct EmployeeStatus
{
    qint64 personid = 0;
    QString name;
    QString primpos;
    QString phone;
    bool clashes = false;      ///< With an entry that the employee has already.
    bool requestedOff = false; ///< The hourly availability excludes part of the span.
    QString leave;
    std::optional<qint64> minutesThatDay; ///< Nothing without an entry on the day.

    bool isAvailable() const { return !clashes && !requestedOff && leave.isEmpty(); }
};

/// Every active employee, by name, for a span on the day of its start. It takes four reads.
std::vector<EmployeeStatus> readEmployeeStatuses(Context &context, TimeSpan span);

} // namespace ombrivel
