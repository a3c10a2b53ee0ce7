#include "payroll/SalesEstimate.h"

#include "core/Context.h"
#include "payroll/DailySales.h"

namespace ombrivel {

namespace {

constexpr int mostDays = 365;

SalesEstimate laborAgainstSales(Context &context, DateRange days, Rates rates)
{
    SalesEstimate estimate{days.first, std::vector<SalesFigures>(days.dayCount())};
    forEachCostedEntry(context, readActiveEmployees(context.db),
                       {days, Reversed::AddsNothing, RateRule::read(context.db, rates)},
                       [&](const CostedEntry &entry) { estimate.days[entry.day].labor += entry.labor; });

    const QMap<QDate, std::optional<Money>> sales = readDailySales(context, days);
    WideInt allSales = 0;
    for (QDate day = days.first; SalesFigures & figures : estimate.days) {
        if (const std::optional<Money> amount = sales.value(day)) {
            figures.sales = amount->exact();
            allSales += amount->tenThousandths();
        }
        estimate.total.labor += figures.labor;
        day = day.addDays(1);
    }
    estimate.total.sales = Fraction{allSales, Money::scale};
    return estimate;
}

std::optional<SalesEstimate> CalcSalesEmployeeRates(Context &context, DateRange days, Rates rates)
{
    try {
        return laborAgainstSales(context, days, rates);
    } catch (const ReadFailure &failure) {
        context.prompter.warn(
            "Unable to create the Payroll with Sales Report. Error: " + failure.description(), salesTitle);
        return std::nullopt;
    }
}

std::optional<SalesEstimate> CalcSalesBaseRates(Context &context, DateRange days)
{
    try {
        return laborAgainstSales(context, days, Rates::Base);
    } catch (const ReadFailure &) {
        context.prompter.warn("Unable to create the Payroll report.", salesTitle);
        return std::nullopt;
    }
}

} // namespace

Fraction SalesFigures::laborPercentage() const
{
    const Fraction cost = labor.wages.exact();
    const Fraction income = sales.value_or(Fraction());
    return {100 * cost.numerator * income.denominator, cost.denominator * income.numerator};
}

std::optional<SalesEstimate> estimateWithSales(Context &context, DateRange days, Rates rates)
{
    if (!context.require(Right::Payroll) || !requireOrdered(context, days, salesTitle))
        return std::nullopt;
    if (days.dayCount() > mostDays) {
        if (context.prompter.ask("There is a 365 day limit.", Buttons::OkCancel, Icon::Information,
                                 salesTitle)
            != Answer::Ok)
            return std::nullopt;
        days = DateRange::starting(days.first, mostDays);
    }
    return rates == Rates::Base ? CalcSalesBaseRates(context, days)
                                : CalcSalesEmployeeRates(context, days, rates);
}

} // namespace ombrivel
