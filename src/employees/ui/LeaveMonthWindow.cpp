#include "employees/ui/LeaveMonthWindow.h"

#include "employees/LeaveViews.h"
#include "platform/DateFormat.h"
#include "printing/CalendarPage.h"
#include "printing/ReportPages.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"

namespace ombrivel {

LeaveMonthWindow::LeaveMonthWindow(Frame &frame)
    : ReportWindow(frame, Form::leavemonth, "Employee Leave", FontFamily::LeaveMonth)
    , m_month(datePicker("monthdate"))
    , m_employee(nameCombo("employeeCombo"))
{
    using namespace layouts;

    m_month->setDisplayFormat("MMMM/yyyy");
    m_month->setDate(session().gdt_CurrentDate);
    arrange({captioned("Month", m_month), captioned("Employee", m_employee)});

    on(m_month, &QDateEdit::dateChanged, [this] { refresh(); });
    on(m_employee, &QComboBox::activated, [this] { refresh(); });
}

void LeaveMonthWindow::loadControls()
{
    FillEmployeeComboAll(m_employee, db());
    m_employee->setCurrentIndex(0);
}

std::optional<Document> LeaveMonthWindow::build()
{
    const QDate month = m_month->date();
    const qint64 personid = m_employee->currentData().toLongLong();
    QString title = "Employee Leave - " + formatDate(month, u"mmmm yyyy");
    if (personid != allEmployees)
        title += " - " + m_employee->currentText();

    const QHash<QDate, QStringList> leave = leaveByDay(context(), personid, calendarDays(month));
    const auto GetDayLeaveText = [&](QDate day) { return leave.value(day).join('\n'); };
    return tableReport(context(), title,
                       calendarTable(PageSetup::of(options()), reportFont(), month, GetDayLeaveText));
}

void LeaveMonthWindow::loadFailed(const ReadFailure & /*failure*/)
{
    prompter().warn("Error creating monthly report.");
}

} // namespace ombrivel
