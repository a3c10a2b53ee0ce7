#include "reports/ui/StaffReportWindows.h"

#include "reports/StaffReports.h"

namespace ombrivel {

PhoneListWindow::PhoneListWindow(Frame &frame)
    : ReportWindow(frame, Form::ReportEmpList, "Employee Phone List", FontFamily::PrintGrid)
{
    arrange();
}

std::optional<Document> PhoneListWindow::build()
{
    return phoneList(context(), reportFont());
}

EmployeeReportWindow::EmployeeReportWindow(Frame &frame)
    : ReportWindow(frame, Form::ReportEmployee, "Employee Report", FontFamily::PrintGrid, Print | Font,
                   FontOnClose::Dropped)
{
    arrange();
}

std::optional<Document> EmployeeReportWindow::build()
{
    return employeeReport(context(), reportFont());
}

} // namespace ombrivel
