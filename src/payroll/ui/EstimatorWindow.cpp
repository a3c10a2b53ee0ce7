#include "payroll/ui/EstimatorWindow.h"

#include "payroll/Overtime.h"
#include "payroll/ui/RatesBox.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Look.h"
#include "widgets/PeriodBox.h"

#include <QRadioButton>

namespace ombrivel {

using namespace layouts;
using Grouping = EstimateRequest::Grouping;

EstimatorWindow::EstimatorWindow(Frame &frame)
    : WagesWindow(frame, Form::payrollestimator, "Payroll Estimator")
    , m_period(new PeriodBox(context(), PeriodBox::Variant::Payroll))
    , m_byPosition(named<QRadioButton>("positionOption", "Positions"))
    , m_rates(new RatesBox("Base rates"))
{
    m_shift->setMinimumContentsLength(8);
    setClosesOnEscape();
    auto *byEmployee = named<QRadioButton>("employeeOption", "Employees");
    byEmployee->setChecked(true);
    connect(byEmployee, &QRadioButton::toggled, personCombo(), &QWidget::setEnabled);
    personCombo()->setAccessibleName("Employee");
    m_shift->setAccessibleName("Shift");

    arrangeWithTotal(
        column({m_period, group("Frame2", "Group by", row({m_byPosition, byEmployee, grow(personCombo())})),
                row({m_rates, grow(group("Frame4", "Shifts", column({m_shift, stretch})))})}));
}

bool EstimatorWindow::load()
{
    // Its choices are options of the run, which the exit stores.
    if (!context().require(Right::Payroll))
        return false;
    repairOvertimeFactor(options());
    m_rates->restore(options().gs_PayrollEstRates == "Base", options().gb_PayrollEstQuals);
    m_shift->fill(db());
    uppersoncombo();
    SetPayHeading(request());
    refreshbutton_Click();
    return true;
}

void EstimatorWindow::unload()
{
    m_rates->keep(options().gs_PayrollEstRates, options().gb_PayrollEstQuals);
}

void EstimatorWindow::refreshbutton_Click()
{
    const ScopedCursor busy;
    const EstimateRequest asked = request();
    const std::optional<LaborLines> lines = estimatePayroll(context(), asked);
    if (!lines)
        return;
    const bool positionsAtBaseRates = asked.grouping == Grouping::Positions && asked.rates == Rates::Base;
    showWages(*lines, positionsAtBaseRates ? IdleHours::Plain : IdleHours::Formatted);
    SetPayHeading(asked);
}

QString EstimatorWindow::printedTitle() const
{
    return m_shownAtBaseRates ? title() + " (base rates only)" : title();
}

void EstimatorWindow::uppersoncombo()
{
    offerEmployees(readPersons(db(), Staff::All),
                   [](const Person &employee) -> QString { return employee.lname + ", " + employee.fname; });
}

EstimateRequest EstimatorWindow::request()
{
    return {m_period->range(), m_byPosition->isChecked() ? Grouping::Positions : Grouping::Employees,
            m_rates->rates(), m_shift->nameNow(db()), chosenEmployee()};
}

void EstimatorWindow::SetPayHeading(const EstimateRequest &answered)
{
    setTitle(estimateHeading(options(), answered));
    m_shownAtBaseRates = answered.rates == Rates::Base;
}

} // namespace ombrivel
