#pragma once

#include "payroll/Costing.h"
#include "printing/Document.h"

namespace ombrivel {

struct WeeklyPayrollRequest
{
    QDate day; ///< Any day of the first week.
    int weeks = 1;
    qint64 personid = wholeStaff; ///< A chosen employee is listed whether active or not.
};

/// A table of regular and overtime pay for each week, and after several weeks one of their sums.
/// Nothing, after a message, for a request that cannot be met. A failed read throws.
std::optional<Document> BuildWeeklyPayroll(Context &context, const WeeklyPayrollRequest &request,
                                           const ReportFont &font);

} // namespace ombrivel
