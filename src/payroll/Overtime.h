#pragma once

#include "payroll/Costing.h"

namespace ombrivel {

struct OvertimePay
{
    Wages regular;
    Wages overtime; ///< The whole pay for the hours above the threshold, not just the premium.

    Wages total() const { return regular + overtime; }
};

/// The pay for the minutes that one employee works in one week.
OvertimePay splitAtOvertime(const Options &options, qint64 minutes, Money hourlyRate);

/// The week's wages of the active employees, or of the chosen one, at their own rates and with overtime.
/// Nothing, after a message, when they cannot be computed.
std::optional<LaborLines> CalcOvertimePayroll(Context &context, DateRange week, qint64 personid = wholeStaff);

/// Turns an overtime factor of 0, which would leave overtime unpaid, into 1.
void repairOvertimeFactor(Options &options);

/// Makes a typed number the overtime factor, to the two decimals that are shown. 0 and nonsense give 1.
void enterOvertimeFactor(Options &options, const QString &typed);

} // namespace ombrivel
