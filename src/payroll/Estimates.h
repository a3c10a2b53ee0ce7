#pragma once

#include "payroll/Costing.h"

namespace ombrivel {

struct EstimateRequest
{
    enum class Grouping { Employees, Positions };

    DateRange days;
    Grouping grouping = Grouping::Employees;
    Rates rates = Rates::Employee;
    std::optional<QString> shift; ///< Nothing for all shifts.
    qint64 personid = wholeStaff; ///< Counts only when the grouping is by employees.
};

/// What the active employees' entries cost, without overtime: a line for each employee or each position.
/// Nothing, after a message, when the estimate cannot be made.
std::optional<LaborLines> estimatePayroll(Context &context, const EstimateRequest &request);

/// Names the grouping and the period.
QString estimateHeading(const Options &options, const EstimateRequest &request);

} // namespace ombrivel
