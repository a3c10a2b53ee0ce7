#include "admin/Backup.h"
#include "admin/Passwords.h"
#include "admin/Preferences.h"
#include "core/OptionKeys.h"
#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/CommandTable.h"
#include "mainwindow/ui/MainWindow.h"
#include "setup/StaffingLevels.h"
#include "setup/WorkplaceItems.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include <array>

namespace ombrivel {
namespace {

const QString noViewOfEmployees = "You do not have permissions to view employee information.";
const QString noChangeOfEmployees = "You do not have permission to change employee records.";
const QString noViewOfPay = "You do not have permissions to view employee payroll ";

constexpr int additionalTab = 1;
constexpr int leaveTab = 3;
constexpr int pictureTab = 4;

/// One way in which a user may try to reach what a right guards.
struct Route
{
    Right right;
    QString name;
    /// Starts from the daily window, in which an employee and an entry are selected.
    std::function<void()> take;
    /// How the refusal begins; "" for a route that is closed without a word, as by a disabled control.
    QString refusal = noPermission;
};

/// A user who has every right but the parameter.
class RightsTest : public WindowTest, public testing::WithParamInterface<Right>
{
protected:
    using enum Right;

    void SetUp() override
    {
        addPosition("Cook", 12);
        addShift("Day", "9:00", "17:00");
        addSection("Grill");
        addEntry(addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"}), march(9), "9:00", "17:00");

        const auto unlessTested = [](Right right) { return right == GetParam() ? None : right; };
        becomeUser({unlessTested(Schedule), unlessTested(EmployeeView), unlessTested(Employee),
                    unlessTested(Positions), unlessTested(Shifts), unlessTested(Sections),
                    unlessTested(Payroll), unlessTested(StaffLevels)});
        ASSERT_TRUE(start());
    }

    /// The table. A new way to something guarded is one more line here.
    std::vector<Route> routes()
    {
        return {
            menuItem(Schedule, "mnunew"),
            menuItem(Schedule, "mnusaveas"),
            menuItem(Schedule, "mnudeleteschedule"),
            menuItem(Schedule, "mnupreferences"),
            menuItem(Schedule, "mnudelete"),
            menuItem(Schedule, "mnudeleteday"),
            menuItem(Schedule, "mnuAutoSched"),
            menuItem(Schedule, "mnuAutoRebuildSchedule"),
            menuItem(Schedule, "mnuAutoSchedOptions"),
            {Schedule, "scheduler options", [this] { tickEverySchedulerOption(); }},
            closedDialog(Schedule, Form::AutoSched, noPermission),
            closedDialog(Schedule, Form::AutoRebuildSched, noPermission),
            closedDialog(Schedule, Form::CopyNew, noPermission),
            menuItem(Schedule, "mnusaveasdefault"),
            menuItem(Schedule, "mnugetdefaultsched"),
            menuItem(Schedule, "mnucopyschedule1"),
            menuItem(Schedule, "mnubackup"),
            menuItem(Schedule, "mnuRestore"),
            menuItem(Schedule, "mnuaddtoschedulelistview"),
            menuItem(Schedule, "mnudailygridrightclickedit"),
            menuItem(Schedule, "mnudailygridrightclickcut"),
            menuItem(Schedule, "mnudailygridrightclickcopy"),
            menuItem(Schedule, "mnudailygridrightclickpaste"),
            menuItem(Schedule, "mnudailygridrightclickremove"),
            enabledCommand(Schedule, "mnuScheduleEdit"),
            enabledCommand(Schedule, "new"),
            enabledCommand(Schedule, "edit"),
            enabledCommand(Schedule, "delete"),
            enabledCommand(Schedule, "auto"),
            enabledCommand(Schedule, "copy"),
            enabledCommand(Schedule, "backup"),
            windowButton(Schedule, Form::dailyflexgrid, "addfromlv"),
            windowButton(Schedule, Form::dailyflexgrid, "Command2"),
            windowButton(Schedule, Form::dailyflexgrid, "Command3"),
            inDialog(Schedule, Form::Openfrm, {}, "Command1", noPermission),
            {Schedule, "Delete", [this] { press(grid(), Qt::Key_Delete); }},
            {Schedule, "Ctrl+X", [this] { press(grid(), Qt::Key_X, Qt::ControlModifier); }},
            {Schedule, "Ctrl+C", [this] { press(grid(), Qt::Key_C, Qt::ControlModifier); }},
            {Schedule, "Ctrl+V", [this] { press(grid(), Qt::Key_V, Qt::ControlModifier); }},
            {Schedule, "double click on an entry", [this] { doubleClickRow(grid(), 0); }},
            {Schedule, "drop", [this] { dropEmployeeOnGrid(); }},
            {Schedule, "backing up", [this] { EXPECT_FALSE(backUpData(context, account.path())); }},
            {Schedule, "restoring", [this] { EXPECT_FALSE(restoreData(context, account.path())); }},
            {Schedule, "preferences", [this] { EXPECT_FALSE(savePreferences(context, {})); }},

            menuItem(EmployeeView, "mnuEmployeeEdit"),
            menuItem(EmployeeView, "mnudailygridlistviewedit"),
            menuItem(EmployeeView, "mnuemployeefullreport"),
            {EmployeeView, "double click", [this] { doubleClickRow(employees(), annsRow); },
             noViewOfEmployees},
            inDialog(EmployeeView, Form::PersonListFrm, {}, "addbutton", ""),
            inDialog(EmployeeView, Form::PersonListFrm, {}, "editbutton", ""),
            inDialog(EmployeeView, Form::PersonListFrm, {}, "deletebutton", ""),
            {EmployeeView, "double click in the employee list", [this] { doubleClickInEmployeeList(); },
             "You do not have permissions to view or change employee information."},
            closedDialog(EmployeeView, Form::EditStaff, noViewOfEmployees),

            menuItem(Employee, "mnuAddEmployee"),
            menuItem(Employee, "mnuEmployeeDelete"),
            menuItem(Employee, "mnudailygridlistviewaddnewemployee"),
            menuItem(Employee, "mnudailygridlistviewdeleteemployee"),
            inDialog(Employee, Form::PersonListFrm, {}, "addbutton", ""),
            inDialog(Employee, Form::PersonListFrm, {}, "deletebutton", ""),
            closedDialog(Employee, Form::EditStaffnew, noPermission),
            inDialog(Employee, Form::EditStaff, {}, "Command1", noChangeOfEmployees),
            inDialog(Employee, Form::EditStaff, pictureTab, "Command6", noChangeOfEmployees),
            inDialog(Employee, Form::EditStaff, pictureTab, "clearbutton", noChangeOfEmployees),
            inDialog(Employee, Form::EditStaff, additionalTab, "addqualificationbutton", ""),
            inDialog(Employee, Form::EditStaff, additionalTab, "adddesiredshiftbutton", ""),
            inDialog(Employee, Form::EditStaff, leaveTab, "addleavebutton", ""),

            inDialog(Positions, Form::EditStaffnew, additionalTab, "", noViewOfPay),
            settingsList(Positions, "mnupositions", "position"),
            {Positions, "saving",
             [this] {
                 savePosition(context, {"Chef"}, KnownItem{ItemKind::Position, 0, "Cook"});
             }},
            {Positions, "deleting",
             [this] {
                 deleteItem(context, KnownItem{ItemKind::Position, 0, "Cook"});
             }},

            settingsList(Shifts, "mnushifts", "shift"),
            {Shifts, "saving", [this] { saveShift(context, {"Late"}); }},
            {Shifts, "deleting",
             [this] {
                 deleteItem(context, KnownItem{ItemKind::Shift, 0, "Day"});
             }},

            settingsList(Sections, "mnusections", "group"),
            {Sections, "saving", [this] { saveSection(context, {"Bar"}); }},
            {Sections, "deleting",
             [this] {
                 deleteItem(context, KnownItem{ItemKind::Section, 0, "Grill"});
             }},

            menuItem(Payroll, "mnupayrollestimator"),
            menuItem(Payroll, "MnuPayrollwithSales"),
            menuItem(Payroll, "mnuPayrollwithOvertime"),
            menuItem(Payroll, "mnuweeklypayroll"),
            closedWindow(Payroll, Form::payrollestimator),
            closedWindow(Payroll, Form::PayrollwithSales),
            closedWindow(Payroll, Form::PayrollwithOvertime),
            hiddenControl(Payroll, Form::dailyflexgrid, "LaborEstimate"),
            inDialog(Payroll, Form::EditStaff, additionalTab, "", noViewOfPay),
            inDialog(Payroll, Form::EditStaffnew, additionalTab, "", noViewOfPay),

            menuItem(StaffLevels, "mnusetstaffinglevels"),
            {StaffLevels, "saving",
             [this] {
                 savestaffingrow(context, {*session.openSchedule(), 1},
                                 {typed(ItemKind::Shift, "Day"), typed(ItemKind::Position, "Cook"), 2});
             }},
            {StaffLevels, "gathering", [this] { gatherLevels(context); }},
            {StaffLevels, "adding the missing levels",
             [this] {
                 addmissingstaffing(context, {*session.openSchedule(), 1});
             }},

            menuItem(Owner, "mnusetpassword"),
            {Owner, "passwords", [this] { EXPECT_FALSE(savePasswordSettings(context, {})); }},
        };
    }

    /// An item of a menu or a pop-up stays disabled whatever the state, and its command refuses all the same.
    Route menuItem(Right right, const QString &name)
    {
        const auto take = [=, this] {
            frame().setCommandEnabled(name, true);
            EXPECT_FALSE(isEnabled(name));
            frame().runCommand(name);
        };
        const bool hasHandler = std::ranges::any_of(
            commandTable(), [&](const Command &command) { return command.handler && name == command.name; });
        return {right, name, take, hasHandler ? noPermission : QString()};
    }

    /// A toolbar button or a menu item that can be chosen, and then refuses.
    Route enabledCommand(Right right, const QString &name)
    {
        return {right, name, [=, this] { trigger(name); }};
    }

    Route windowButton(Right right, Form form, const QString &name)
    {
        return {right, name, [=, this] { click(child(form), name); }};
    }

    Route hiddenControl(Right right, Form form, const QString &name)
    {
        return {right, name, [=, this] { EXPECT_FALSE(find(child(form), name)->isVisible()); }, ""};
    }

    /// A dialog that refuses to open, whoever asks for it.
    Route closedDialog(Right right, Form form, const QString &refusal)
    {
        return {right, formName(form), [=, this] { frame().showModal(form); }, refusal};
    }

    /// A child window that refuses to open, whoever asks for it.
    Route closedWindow(Right right, Form form)
    {
        return {right, formName(form), [=, this] { EXPECT_EQ(frame().showChild(form), nullptr); }};
    }

    /// Shows a tab of the dialog, clicks a button, or both. A disabled button has no refusal.
    Route inDialog(Right right, Form form, std::optional<int> tab, const QString &button,
                   const QString &refusal)
    {
        const auto script = [=](QDialog *dialog) {
            if (tab)
                find<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(*tab);
            if (button.isEmpty())
                EXPECT_NE(find<QTabWidget>(dialog, "SSTab1")->currentIndex(), tab);
            else if (refusal.isEmpty())
                EXPECT_FALSE(find(dialog, button)->isEnabled());
            else
                click(dialog, button);
            dialog->reject();
        };
        const auto take = [=, this] {
            dialogs.expect(formName(form), script);
            frame().showModal(form);
        };
        return {right, formName(form) + ' ' + button, take, refusal};
    }

    /// Every way to change a list of the settings window, whose controls' names begin with `prefix`.
    Route settingsList(Right right, const QString &command, const QString &prefix)
    {
        const auto take = [=, this] {
            ChildWindow *settings = open(command);
            for (const char *button : {"addbutton", "editbutton", "deletebutton"})
                EXPECT_FALSE(find(settings, prefix + button)->isEnabled());
            auto *list = find<QAbstractItemView>(settings, prefix + "grid");
            press(list, Qt::Key_Return);
            prompter.expectStart("You do not have permissions to edit " + settings->windowTitle().toLower());
            doubleClickRow(list, 0);
            settings->closeWindow();
        };
        return {right, command, take};
    }

    void tickEverySchedulerOption()
    {
        dialogs.expect("AutoSchedOptions", [](QDialog *dialog) {
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
                box->click();
            click(dialog, "OKButton");
            dialog->reject();
        });
        frame().showModal(Form::AutoSchedOptions);
    }

    QAbstractItemView *grid() { return find<QAbstractItemView>(child(Form::dailyflexgrid), "Grid1"); }
    QAbstractItemView *employees() { return find<QAbstractItemView>(child(Form::dailyflexgrid), "lstlist"); }

    void selectInDailyWindow()
    {
        activate(window());
        frame().showChild(Form::dailyflexgrid);
        clickRow(employees(), annsRow);
        clickRow(grid(), 0);
        grid()->setFocus();
    }

    void doubleClickInEmployeeList()
    {
        dialogs.expect("PersonListFrm", [](QDialog *list) {
            doubleClickRow(find<QAbstractItemView>(list, "Grid1"), 0);
            list->reject();
        });
        trigger("people");
    }

    void dropEmployeeOnGrid()
    {
        QWidget *list = employees()->viewport();
        const QPoint from = employees()->visualRect(employees()->currentIndex()).center();
        const QPoint to = list->mapFromGlobal(grid()->mapToGlobal(grid()->rect().center()));
        QTest::mousePress(list, Qt::LeftButton, {}, from);
        QTest::mouseRelease(list, Qt::LeftButton, {}, to);
    }

    /// The rows, the run's options and the windows that the user can see. A dialog that appears fails the
    /// test by itself.
    QStringList everything()
    {
        // A window may note where it stood.
        QStringList state =
            allRows()
            + rows("SELECT * FROM options WHERE optionname NOT LIKE 'EditStaff%' AND "
                   "optionname NOT LIKE 'PersonListFrm%' AND optionname NOT LIKE 'settings%'");
        for (const OptionKey &key : generalOptionKeys()) {
            const auto textOf = [&](auto member) { return QVariant(context.options.*member).toString(); };
            state += QString(key.name) + '=' + std::visit(textOf, key.member);
        }
        for (const ChildWindow *open : mainWindow().childArea().windows())
            state += open->objectName();
        return state;
    }

    static constexpr int annsRow = 1;
};

TEST_P(RightsTest, NoRouteChangesOrShowsWhatTheMissingRightGuards)
{
    for (const Route &route : routes()) {
        if (route.right != GetParam())
            continue;
        SCOPED_TRACE(route.name);
        selectInDailyWindow();
        const QStringList before = everything();
        bool awaitsRefusal = !route.refusal.isEmpty();
        if (awaitsRefusal)
            prompter.expectStart(route.refusal).meanwhile([&] { awaitsRefusal = false; });
        route.take();
        ASSERT_FALSE(awaitsRefusal);
        EXPECT_EQ(everything(), before);
    }
}

std::string nameOf(const testing::TestParamInfo<Right> &test)
{
    constexpr std::array names = {"None",   "Schedule", "EmployeeView", "Employee",    "Positions",
                                  "Shifts", "Sections", "Payroll",      "StaffLevels", "Owner"};
    return names.at(std::size_t(test.param));
}

INSTANTIATE_TEST_SUITE_P(Without, RightsTest,
                         testing::Values(Right::Schedule, Right::EmployeeView, Right::Employee,
                                         Right::Positions, Right::Shifts, Right::Sections, Right::Payroll,
                                         Right::StaffLevels, Right::Owner),
                         nameOf);

} // namespace
} // namespace ombrivel
