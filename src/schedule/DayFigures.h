#pragma once

#include "core/Entry.h"
#include "platform/NumberFormat.h"

#include <QDate>
#include <QString>

#include <optional>
#include <span>

namespace ombrivel {

struct Context;

// An entry counts wholly for the day on which it starts. Open slots count for neither total.

/// The open schedule's day at the employees' own rates, without overtime. Only active employees and entries
/// that end after they start count. 0, after a message, when it cannot be read.
Fraction LaborCostDay(Context &context, QDate day);

/// The hours of the open schedule's day, also those of employees who are inactive or no longer on file.
Fraction DayHoursTotal(Context &context, QDate day);

/// The same two figures from the entries of the open schedule's day that the caller has just read, so that
/// only the employees' rates are read again.
Fraction LaborCostDay(Context &context, std::span<const Entry> dayEntries);
Fraction DayHoursTotal(std::span<const Entry> dayEntries);

/// Where an employee, or the open slots, stand on one day and in its week.
struct Workload
{
    qint64 dayMinutes = 0;
    int dayEntries = 0;
    QString leaveType; ///< "" when not on leave.
    qint64 weekMinutes = 0;
    std::optional<double> hoursRequested;
};

Workload readWorkload(Context &context, qint64 personid, QDate day);

} // namespace ombrivel
