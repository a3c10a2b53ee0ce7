#include "payroll/ui/OvertimeWindow.h"

#include "payroll/Overtime.h"
#include "platform/DateFormat.h"
#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/Look.h"

#include <QComboBox>

namespace ombrivel {

using namespace layouts;

OvertimeWindow::OvertimeWindow(Frame &frame)
    : WagesWindow(frame, Form::PayrollwithOvertime, "Payroll with Overtime")
    , m_day(datePicker("startdate"))
    , m_week(heading("WeekLabel"))
    , m_factor(decimalBox("OverTimeFactor"))
{
    SetDatePickerFormat(m_day, options());
    m_day->setDate(session().gdt_CurrentDate);
    m_factor->setFixedWidth(m_factor->fontMetrics().horizontalAdvance("0000.00"));
    SelectAllText(m_factor);

    arrangeWithTotal(
        column({group("Frame1", "Select Week",
                      column({layouts::form({{"Select date", m_day}}),
                              label("Label2", "Payroll will be calculated for the week of:"), m_week})),
                row({grow(group("Frame2", "Employee", layouts::form({{"Select employee", personCombo()}}))),
                     group("Frame5", "Overtime", layouts::form({{"Factor", m_factor}}))})}),
        "Preview");

    on(m_day, &QDateEdit::dateChanged, [this] { showWeek(); });
    on(m_factor, &QLineEdit::editingFinished, [this] { settleFactor(); });
}

bool OvertimeWindow::load()
{
    // Its choices are options of the run, which the exit stores.
    if (!context().require(Right::Payroll))
        return false;
    repairOvertimeFactor(options());
    settleFactor();
    showWeek();
    try {
        LoadEmployeeCombo();
        refreshbutton_Click();
    } catch (const ReadFailure &failure) {
        prompter().warn(failure.description());
    }
    return true;
}

void OvertimeWindow::refreshbutton_Click()
{
    const ScopedCursor busy;
    settleFactor();
    showWeek();
    if (const std::optional<LaborLines> lines = CalcOvertimePayroll(context(), week(), chosenEmployee())) {
        showWages(*lines);
        setTitle("Payroll with Overtime " + m_week->text());
    }
}

void OvertimeWindow::LoadEmployeeCombo()
{
    offerEmployees(readActiveEmployees(db()), [this](const Person &employee) {
        return FormatPersonName(options(), employee.fname, employee.lname);
    });
}

DateRange OvertimeWindow::week() const
{
    return context().weekOf(m_day->date());
}

void OvertimeWindow::showWeek()
{
    const DateRange days = week();
    m_week->setText(formatDate(days.first, payrollDayFormat) + " - "
                    + formatDate(days.last, payrollDayFormat));
}

void OvertimeWindow::settleFactor()
{
    if (m_factor->isModified())
        enterOvertimeFactor(options(), m_factor->text());
    m_factor->setText(formatNumber(Fraction::fromDouble(options().gd_OvertimeFactor), u"0.00"));
}

} // namespace ombrivel
