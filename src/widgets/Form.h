#pragma once

#include <QObject>

namespace ombrivel {

Q_NAMESPACE

/// The windows that the frame opens on request. Each enumerator is its window's object name.
enum class Form {
    // Child windows
    dailyflexgrid,
    week,
    printlist,
    settings,
    staffing,
    analyzelevels,
    queryemployee,
    leavelist,
    leavemonth,
    CheckConflicts,
    ReportAvailable,
    payrollestimator,
    PayrollwithSales,
    PayrollwithOvertime,
    ReportWeeklyPayroll,
    ReportDaily,
    ReportWeek,
    ReportWeekShift,
    ReportWeekPosition,
    ReportMonth,
    ReportEmployee,
    ReportEmpList,
    hoursshifts,

    // Modal dialogs
    testsplash,
    testabout,
    firstrun,
    Openfrm,
    opennew,
    SaveAs,
    deletesched,
    RepairEndtimes,
    PersonListFrm,
    EditStaff,
    EditStaffnew,
    enterpassword,
    setpassword,
    Preferences,
    backup,
    RestoreSchedData,
    SetDataLocation,
    SetDataLocationStart,
    ExportData,
    FirstAutoAddMsg,
    FirstAutoRebuildMsg,
    AutoSched,
    AutoRebuildSched,
    AutoSchedOptions,
    CopyNew,
};
Q_ENUM_NS(Form)

QString formName(Form form);

} // namespace ombrivel
