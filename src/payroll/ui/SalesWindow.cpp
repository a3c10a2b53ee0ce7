#include "payroll/ui/SalesWindow.h"

#include "payroll/SalesEstimate.h"
#include "payroll/ui/RatesBox.h"
#include "payroll/ui/SalesDialog.h"
#include "platform/DateFormat.h"
#include "widgets/ListView.h"
#include "widgets/Look.h"
#include "widgets/PeriodBox.h"

namespace ombrivel {

using namespace layouts;

namespace {

TableCell amountCell(Fraction amount)
{
    return {formatCurrency(amount), amount.toDouble()};
}

TableCell numberCell(Fraction number, QStringView pattern)
{
    return {formatNumber(number, pattern), number.toDouble()};
}

TableRow rowOf(TableCell name, const SalesFigures &figures)
{
    TableRow made{{std::move(name), numberCell(hoursOf(figures.labor.minutes), u"00.00"),
                   amountCell(figures.labor.wages.exact())}};
    if (figures.sales) {
        made.cells.push_back(amountCell(*figures.sales));
        made.cells.push_back(numberCell(figures.laborPercentage(), u"0%"));
    }
    return made;
}

} // namespace

SalesWindow::SalesWindow(Frame &frame)
    : PayrollListWindow(frame, Form::PayrollwithSales, salesTitle,
                        {{"Date", 100},
                         {"Hours", 75, Qt::AlignRight},
                         {"Labor Cost", 85, Qt::AlignRight},
                         {"Sales", 85, Qt::AlignRight},
                         {"Labor as % of Sales", 115, Qt::AlignRight}})
    , m_period(new PeriodBox(context(), PeriodBox::Variant::Payroll))
    , m_rates(new RatesBox("Base rates only"))
{
    arrange(column({m_period, m_rates}), button("AddSales", "Sales...", [this] { enterSales(); }));
}

bool SalesWindow::load()
{
    // Its choices are options of the run, which the exit stores.
    if (!context().require(Right::Payroll))
        return false;
    m_rates->restore(options().gs_PaySalesRates != "Employee", options().gb_PaySalesQuals);
    try {
        if (positionTitles(db()).isEmpty())
            m_rates->forbidBaseRates();
        refreshbutton_Click();
    } catch (const ReadFailure &failure) {
        prompter().warn("Error loading Payroll with Sales Report. Error: " + failure.description(),
                        salesTitle);
    }
    return true;
}

void SalesWindow::unload()
{
    m_rates->keep(options().gs_PaySalesRates, options().gb_PaySalesQuals);
}

void SalesWindow::refreshbutton_Click()
{
    const ScopedCursor busy;
    const std::optional<SalesEstimate> estimate =
        estimateWithSales(context(), m_period->range(), m_rates->rates());
    if (!estimate)
        return;
    std::vector<TableRow> rows;
    for (QDate day = estimate->firstDay; const SalesFigures &figures : estimate->days) {
        rows.push_back(rowOf({formatDate(day, options().gs_ReportDateFormat), day}, figures));
        day = day.addDays(1);
    }
    list().setRows(std::move(rows), rowOf("Total", estimate->total));
    SetSalesHeading();
}

void SalesWindow::SetSalesHeading()
{
    setTitle(m_rates->rates() == Rates::Base ? "Payroll Estimate with Sales (base rates)"
                                             : "Payroll Estimate with Sales (Employee rates)");
}

void SalesWindow::enterSales()
{
    SalesDialog(frame(), m_period->startDate()).run();
}

} // namespace ombrivel
