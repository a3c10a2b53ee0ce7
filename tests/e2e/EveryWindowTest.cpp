#include "e2e/Hands.h"
#include "mainwindow/ui/MainWindow.h"
#include "schedule/DailyFixture.h"

#include <QApplication>
#include <QTest>

namespace ombrivel {
namespace {

using namespace hands;

/// What choosing a command brings up: the dialogs in their order, or a child window. The messages come first
/// and are answered Yes. A window closes on Escape unless it names the button that closes it.
struct Opening
{
    const char *command;
    QStringList dialogs;
    std::optional<Form> child = {};
    QStringList questions = {};
    const char *closeButton = nullptr;
};

const Opening openings[] = {
    {"mnunew", {"opennew"}, {}, {"Your current schedule file 'Main' contains all"}},
    {"mnusaveas", {"SaveAs"}, {}, {"The current open schedule file is 'Main'. Save As will create"}},
    {"mnuOpen", {"Openfrm"}},
    {"mnudeleteschedule", {"deletesched"}},
    {"mnuExportScheduleData", {"ExportData"}},
    {"mnupreferences", {"Preferences"}},
    {"mnuScheduleEdit", {"dailyadd"}},
    {"mnuAddEmployee", {"EditStaffnew"}},
    {"mnuEmployeeEdit", {"EditStaff"}},
    {"mnuPrintPreview", {}, Form::ReportDaily},
    {"mnuweekly", {}, Form::week, {}, "closebutton"},
    {"mnuEmployeeS", {"PersonListFrm"}},
    {"mnushifts", {}, Form::settings},
    {"mnupositions", {}, Form::settings},
    {"mnusections", {}, Form::settings},
    {"mnuChkSchedConflict", {}, Form::CheckConflicts, {}, "Close"},
    {"mnuSrchPerson", {}, Form::queryemployee},
    {"mnuFindAvailableEmployees", {}, Form::ReportAvailable},
    {"mnuAutoSched", {"FirstAutoAddMsg", "AutoSched"}},
    {"mnuAutoRebuildSchedule", {"FirstAutoRebuildMsg", "AutoRebuildSched"}},
    {"mnuAutoSchedOptions", {"AutoSchedOptions"}},
    {"mnucopyschedule1", {"CopyNew"}},
    {"mnusetstaffinglevels", {}, Form::staffing},
    {"mnucheckstaffinglevels", {}, Form::analyzelevels},
    {"mnubackup", {"backup"}},
    {"mnuRestore", {"RestoreSchedData"}},
    {"mnuRepairScheduleEntries", {"RepairEndtimes"}},
    {"mnusetpassword", {"setpassword"}},
    {"mnureportdaily", {}, Form::ReportDaily},
    {"mnuweeklybyemployee", {}, Form::ReportWeek},
    {"mnuweeklybyshift", {}, Form::ReportWeekShift},
    {"mnuweeklybyposition", {}, Form::ReportWeekPosition},
    {"mnureportmonth", {}, Form::ReportMonth},
    {"mnuemployeeleavelist", {}, Form::leavelist},
    {"mnuemployeeleavemonth", {}, Form::leavemonth},
    {"mnuemployeelist", {}, Form::ReportEmpList},
    {"mnuemployeefullreport", {}, Form::ReportEmployee},
    {"mnuemployeehoursshifts", {}, Form::hoursshifts},
    {"mnupayrollestimator", {}, Form::payrollestimator},
    {"MnuPayrollwithSales", {}, Form::PayrollwithSales, {}, "Command1"},
    {"mnuPayrollwithOvertime", {}, Form::PayrollwithOvertime, {}, "Command1"},
    {"mnuweeklypayroll", {}, Form::ReportWeeklyPayroll},
    {"mnuabout", {"testabout"}},
    {"new", {"opennew"}},
    {"open", {"Openfrm"}},
    {"people", {"PersonListFrm"}},
    {"position", {}, Form::settings},
    {"shift", {}, Form::settings},
    {"edit", {"dailyadd"}},
    {"auto", {"FirstAutoAddMsg", "AutoSched"}},
    {"copy", {"CopyNew"}},
    {"search", {}, Form::ReportAvailable},
    {"backup", {"backup"}},
};

class EveryWindowTest : public DailyFixture
{
protected:
    /// Waits until the dialogs are gone and nothing but the main window and the daily window is left.
    void expectNothingLeftOpen()
    {
        expectNoDialogOpen();
        waitUntil([this] { return mainWindow().activeChild() == daily(); }, "the daily window");
        EXPECT_THAT(mainWindow().findChildren<ChildWindow *>(), ElementsAre(daily()));
    }

    void expectNoDialogOpen()
    {
        waitUntil([] { return !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); },
                  "the dialogs to close");
        QStringList open;
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget != window())
                open += widget->objectName();
        }
        EXPECT_THAT(open, IsEmpty());
    }

    void openAndClose(const Opening &opening, const std::function<void()> &choose)
    {
        for (const QString &question : opening.questions)
            prompter.expectStart(question, Answer::Yes);
        const auto closed = std::make_shared<qsizetype>(0);
        for (const QString &name : opening.dialogs) {
            dialogs.expect(name, [closed](QDialog *dialog) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
                key("Escape");
                waitUntil([dialog] { return !dialog->isVisible(); }, "Escape to close the dialog");
                ++*closed;
            });
        }
        choose();
        if (opening.child) {
            waitUntil(
                [&] {
                    return frame().IsFormLoaded(*opening.child)
                           && mainWindow().activeChild() == child(*opening.child);
                },
                "the window to open");
            if (opening.closeButton)
                clickOn(find(child(*opening.child), opening.closeButton));
            else
                key("Escape");
            waitUntil([&] { return !frame().IsFormLoaded(*opening.child); }, "the window to close");
            // One that stays open would spoil the rest.
            if (frame().IsFormLoaded(*opening.child))
                child(*opening.child)->closeWindow();
        } else {
            waitUntil([&] { return *closed == opening.dialogs.size(); }, "the dialogs to come");
        }
        expectNoDialogOpen();
    }
};

TEST_F(EveryWindowTest, EveryCommandOpensItsWindowAndEscapeClosesIt)
{
    addEntry(ann, march(9), "09:00", "17:00", {.shift = "Early"});
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    const QPoint onEntry = grid()->visualRect(grid()->model()->index(0, 0)).center();
    const QPoint onAnn = list()->visualRect(list()->model()->index(AnnRow, 0)).center();
    clickAt(grid()->viewport(), onEntry);
    clickAt(list()->viewport(), onAnn);
    const QStringList before = allRows();

    for (const Opening &opening : openings) {
        SCOPED_TRACE(opening.command);
        openAndClose(opening, [&] { hands::choose(&mainWindow(), opening.command); });
        expectNothingLeftOpen();
    }

    // The pop-up menus of the entry and of the employee.
    const std::pair<Opening, bool> popUpItems[] = {
        {{"mnudailygridrightclickedit", {"dailyadd"}}, true},
        {{"mnudailygridlistviewaddnewemployee", {"EditStaffnew"}}, false},
        {{"mnudailygridlistviewedit", {"EditStaff"}}, false},
    };
    for (const auto &item : popUpItems) {
        const Opening &opening = item.first;
        SCOPED_TRACE(opening.command);
        QWidget *place = item.second ? grid()->viewport() : list()->viewport();
        const QPoint at = item.second ? onEntry : onAnn;
        openAndClose(opening, [&] { chooseFromPopUp(place, at, &mainWindow(), opening.command); });
        expectNothingLeftOpen();
    }

    // A report's own settings.
    hands::choose(&mainWindow(), "mnuweeklybyposition");
    waitUntil([&] { return frame().IsFormLoaded(Form::ReportWeekPosition); }, "the report");
    openAndClose({"mnuReportConfig", {"ReportWeekPositionConfig"}},
                 [&] { hands::choose(&mainWindow(), "mnuReportConfig"); });
    key("Escape");
    expectNothingLeftOpen();

    key("Escape");
    waitUntil([&] { return !frame().IsFormLoaded(Form::dailyflexgrid); }, "the daily window to close");
    hands::choose(&mainWindow(), "mnudailyschedule");
    expectNothingLeftOpen();
    EXPECT_EQ(allRows(), before);
}

TEST_F(EveryWindowTest, TheSystemsDialogsCancelledChangeNothingAndTheGuideOpens)
{
    addEntry(ann, march(9), "09:00", "17:00", {.shift = "Early"});
    int printerDialogs = 0;
    desktop.printerInstalled = true;
    desktop.printerDialog = [&](QPrinter &) {
        ++printerDialogs;
        return false;
    };
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    const QStringList before = allRows();

    for (const char *command : {"mnupagesetup", "mnuprintreport", "mnuSaveToPDF", "mnuExportReportRtf"}) {
        SCOPED_TRACE(command);
        hands::choose(&mainWindow(), command);
        expectNothingLeftOpen();
    }
    EXPECT_EQ(printerDialogs, 2);

    hands::choose(&mainWindow(), "mnuweeklybyemployee");
    waitUntil([&] { return frame().IsFormLoaded(Form::ReportWeek); }, "the report");
    hands::choose(&mainWindow(), "MnuSelectReportFont");
    expectNoDialogOpen();
    key("Escape");
    expectNothingLeftOpen();

    // The guide and the maker's pages open in the browser.
    for (const char *command : {"mnuombrivelhelp", "mnuhalvenorwebsite", "help"})
        hands::choose(&mainWindow(), command);
    waitUntil([&] { return desktop.opened.size() == 3; }, "the browser");
    EXPECT_EQ(desktop.opened.front(), desktop.opened.back());
    EXPECT_EQ(allRows(), before);
}

} // namespace
} // namespace ombrivel
