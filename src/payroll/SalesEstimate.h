#pragma once

#include "payroll/Costing.h"

namespace ombrivel {

inline const QString salesTitle = QStringLiteral("Payroll with Sales");

/// Labour set against sales, for one day or for all.
struct SalesFigures
{
    Labor labor;
    std::optional<Fraction> sales; ///< Nothing for a day without a figure.

    /// The wages as a percentage of the sales; 0 when there are none.
    Fraction laborPercentage() const;
};

struct SalesEstimate
{
    QDate firstDay;
    std::vector<SalesFigures> days;
    SalesFigures total; ///< The labour of all days, against those sales that are entered.
};

/// What the active employees' entries cost on each day, without overtime. It asks before it cuts a period to
/// 365 days. Nothing when the user cancels, or after a message when the estimate cannot be made.
std::optional<SalesEstimate> estimateWithSales(Context &context, DateRange days, Rates rates);

} // namespace ombrivel
