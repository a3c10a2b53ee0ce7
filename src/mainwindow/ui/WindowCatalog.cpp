#include "mainwindow/ui/WindowCatalog.h"

#include "admin/ui/ExportDialog.h"
#include "admin/ui/FolderDialogs.h"
#include "admin/ui/PasswordDialogs.h"
#include "admin/ui/PreferencesDialog.h"
#include "employees/ui/EmployeeEditor.h"
#include "employees/ui/EmployeeListDialog.h"
#include "employees/ui/EntrySearchWindow.h"
#include "employees/ui/LeaveListWindow.h"
#include "employees/ui/LeaveMonthWindow.h"
#include "employees/ui/NewEmployeeWizard.h"
#include "mainwindow/ui/ArtworkDialogs.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/Welcome.h"
#include "payroll/ui/EstimatorWindow.h"
#include "payroll/ui/OvertimeWindow.h"
#include "payroll/ui/SalesWindow.h"
#include "payroll/ui/WeeklyPayrollWindow.h"
#include "printing/ui/ListPreview.h"
#include "reports/ui/DailyReportWindow.h"
#include "reports/ui/HoursAndShiftsWindow.h"
#include "reports/ui/ScheduleReportWindows.h"
#include "reports/ui/StaffReportWindows.h"
#include "schedule/ui/DailyWindow.h"
#include "schedule/ui/QuickBar.h"
#include "schedule/ui/WeekView.h"
#include "schedulefiles/ui/DeleteScheduleDialog.h"
#include "schedulefiles/ui/OpenScheduleDialog.h"
#include "schedulefiles/ui/ScheduleNameDialogs.h"
#include "setup/ui/AnalysisWindow.h"
#include "setup/ui/RepairDialog.h"
#include "setup/ui/SettingsWindow.h"
#include "setup/ui/StaffingWindow.h"
#include "tools/ui/AutoSchedDialog.h"
#include "tools/ui/AutoSchedOptions.h"
#include "tools/ui/CheckConflicts.h"
#include "tools/ui/CopyNew.h"
#include "tools/ui/FirstUseDialog.h"
#include "tools/ui/ReportAvailable.h"
#include "widgets/ChildWindow.h"
#include "widgets/Dialog.h"

namespace ombrivel {

namespace {

/// Prints a report that is built for the purpose and never shown, so that it is up to date.
void printUnseen(MainWindow &window, Form form, const PrintTarget &target)
{
    const std::unique_ptr<ChildWindow> report = makeChild(window, form);
    if (report->load())
        report->print(target);
}

} // namespace

std::unique_ptr<ChildWindow> makeChild(MainWindow &window, Form form)
{
    switch (form) {
    case Form::payrollestimator:
        return std::make_unique<EstimatorWindow>(window);
    case Form::PayrollwithSales:
        return std::make_unique<SalesWindow>(window);
    case Form::PayrollwithOvertime:
        return std::make_unique<OvertimeWindow>(window);
    case Form::ReportWeeklyPayroll:
        return std::make_unique<WeeklyPayrollWindow>(window);
    case Form::printlist:
        return std::make_unique<ListPreview>(window);
    case Form::dailyflexgrid:
        return std::make_unique<DailyWindow>(window, window.quickBar());
    case Form::week:
        return std::make_unique<WeekView>(
            window, [&window](const PrintTarget &target) { printUnseen(window, Form::ReportWeek, target); });
    case Form::settings:
        return std::make_unique<SettingsWindow>(window);
    case Form::staffing:
        return std::make_unique<StaffingWindow>(window);
    case Form::analyzelevels:
        return std::make_unique<AnalysisWindow>(window);
    case Form::queryemployee:
        return std::make_unique<EntrySearchWindow>(window);
    case Form::leavelist:
        return std::make_unique<LeaveListWindow>(window);
    case Form::leavemonth:
        return std::make_unique<LeaveMonthWindow>(window);
    case Form::CheckConflicts:
        return std::make_unique<CheckConflicts>(window);
    case Form::ReportAvailable:
        return std::make_unique<ReportAvailable>(window, window.quickBar().startTime().texts(),
                                                 window.quickBar().endTime().texts());
    case Form::ReportDaily:
        return std::make_unique<DailyReportWindow>(window);
    case Form::ReportWeek:
        return std::make_unique<WeeklyByEmployeeWindow>(window);
    case Form::ReportWeekShift:
        return std::make_unique<WeeklyByShiftWindow>(window);
    case Form::ReportWeekPosition:
        return std::make_unique<WeeklyByPositionWindow>(window);
    case Form::ReportMonth:
        return std::make_unique<MonthlyReportWindow>(window);
    case Form::ReportEmployee:
        return std::make_unique<EmployeeReportWindow>(window);
    case Form::ReportEmpList:
        return std::make_unique<PhoneListWindow>(window);
    case Form::hoursshifts:
        return std::make_unique<HoursAndShiftsWindow>(window);
    default:
        return nullptr;
    }
}

std::unique_ptr<Dialog> makeDialog(MainWindow &window, Form form)
{
    switch (form) {
    case Form::testsplash:
        return std::make_unique<Splash>(window);
    case Form::testabout:
        return std::make_unique<AboutBox>(window);
    case Form::firstrun:
        return std::make_unique<Welcome>(window);
    case Form::Openfrm:
        return std::make_unique<OpenScheduleDialog>(window);
    case Form::opennew:
        return std::make_unique<NewScheduleDialog>(window);
    case Form::SaveAs:
        return std::make_unique<SaveAsDialog>(window);
    case Form::deletesched:
        return std::make_unique<DeleteScheduleDialog>(window);
    case Form::RepairEndtimes:
        return std::make_unique<RepairDialog>(window);
    case Form::FirstAutoAddMsg:
        return std::make_unique<FirstUseDialog>(window, AutoRun::Kind::Fill);
    case Form::FirstAutoRebuildMsg:
        return std::make_unique<FirstUseDialog>(window, AutoRun::Kind::Rebuild);
    case Form::AutoSched:
        return std::make_unique<AutoSchedDialog>(window, AutoRun::Kind::Fill);
    case Form::AutoRebuildSched:
        return std::make_unique<AutoSchedDialog>(window, AutoRun::Kind::Rebuild);
    case Form::AutoSchedOptions:
        return std::make_unique<AutoSchedOptions>(window);
    case Form::CopyNew:
        return std::make_unique<CopyNew>(window);
    case Form::enterpassword:
        return std::make_unique<EnterPasswordDialog>(window);
    case Form::setpassword:
        return std::make_unique<SetPasswordDialog>(window);
    case Form::Preferences:
        return std::make_unique<PreferencesDialog>(window);
    case Form::backup:
        return std::make_unique<BackupDialog>(window);
    case Form::RestoreSchedData:
        return std::make_unique<RestoreDialog>(window);
    case Form::SetDataLocation:
        return std::make_unique<ChangeDataFolderDialog>(window);
    case Form::SetDataLocationStart:
        return std::make_unique<SelectDataFolderDialog>(window);
    case Form::ExportData:
        return std::make_unique<ExportDialog>(window);
    case Form::PersonListFrm:
        return std::make_unique<EmployeeListDialog>(window);
    case Form::EditStaff:
        return std::make_unique<EmployeeEditor>(window);
    case Form::EditStaffnew:
        return std::make_unique<NewEmployeeWizard>(window);
    default:
        return nullptr;
    }
}

} // namespace ombrivel
