#include "payroll/ui/WeeklyPayrollWindow.h"

#include "payroll/WeeklyPayroll.h"
#include "widgets/AmountBox.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Look.h"

namespace ombrivel {

using namespace layouts;

WeeklyPayrollWindow::WeeklyPayrollWindow(Frame &frame)
    : ReportWindow(frame, Form::ReportWeeklyPayroll, "Weekly Payroll", FontFamily::PrintGrid)
    , m_start(datePicker("startdate"))
    , m_weeks(digitsBox("NWeeks"))
    , m_employee(nameCombo("employeeCombo"))
{
    m_start->setDisplayFormat("ddd MMM dd, yyyy");
    m_start->setDate(session().gdt_CurrentDate);
    m_weeks->setText("1");
    m_weeks->setFixedWidth(m_weeks->fontMetrics().horizontalAdvance("00000"));
    SelectAllText(m_weeks);
    arrange({captioned("Start Week", m_start), captioned("Number of Weeks", m_weeks),
             captioned("Employee", m_employee)});
}

void WeeklyPayrollWindow::refresh()
{
    const ScopedCursor busy;
    ReportWindow::refresh();
}

void WeeklyPayrollWindow::loadControls()
{
    FillEmployeeComboAll(m_employee, db());
    m_employee->setCurrentIndex(0);
}

std::optional<Document> WeeklyPayrollWindow::build()
{
    m_start->setDate(context().weekOf(m_start->date()).first);
    return BuildWeeklyPayroll(
        context(), {m_start->date(), m_weeks->text().toInt(), m_employee->currentData().toLongLong()},
        reportFont());
}

} // namespace ombrivel
