#include "admin/Backup.h"
#include "admin/Passwords.h"
#include "admin/Preferences.h"
#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/CommandTable.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/WindowTest.h"

#include <QAction>

#include <array>
#include <map>

namespace ombrivel {
namespace {

/// One way in which a user may try to reach what a right guards.
struct Route
{
    QString name;
    std::function<void()> take;
    /// Opens the route's window and selects what the route acts on.
    std::function<void()> approach = [] {};
    /// False for a route that is closed without a word, as by a disabled control.
    bool refusesAloud = true;
};

/// A user who has every right but the parameter.
class RightsTest : public WindowTest, public testing::WithParamInterface<Right>
{
protected:
    void SetUp() override
    {
        addPosition("Cook", 12);
        addShift("Day", "9:00", "17:00");
        addSection("Grill");
        ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
        addEntry(ann, march(9), "9:00", "17:00");

        const auto unlessTested = [](Right right) { return right == GetParam() ? Right::None : right; };
        using enum Right;
        becomeUser({unlessTested(Schedule), unlessTested(EmployeeView), unlessTested(Employee),
                    unlessTested(Positions), unlessTested(Shifts), unlessTested(Sections),
                    unlessTested(Payroll), unlessTested(StaffLevels)});
        ASSERT_TRUE(start());
    }

    /// The table. A new way to a guarded command is one more line here.
    std::multimap<Right, Route> routes()
    {
        std::multimap<Right, Route> table;
        const auto add = [&](Right right, std::initializer_list<Route> some) {
            for (const Route &route : some)
                table.emplace(right, route);
        };
        add(Right::Schedule, {menuItem("mnunew"),
                              menuItem("mnusaveas"),
                              menuItem("mnudeleteschedule"),
                              menuItem("mnupreferences"),
                              menuItem("mnudelete"),
                              menuItem("mnudeleteday"),
                              menuItem("mnuAutoSched"),
                              menuItem("mnuAutoRebuildSchedule"),
                              menuItem("mnuAutoSchedOptions"),
                              menuItem("mnusaveasdefault"),
                              menuItem("mnugetdefaultsched"),
                              menuItem("mnucopyschedule1"),
                              menuItem("mnubackup"),
                              menuItem("mnuRestore"),
                              menuItem("mnuaddtoschedulelistview"),
                              menuItem("mnudailygridrightclickedit"),
                              menuItem("mnudailygridrightclickcut"),
                              menuItem("mnudailygridrightclickcopy"),
                              menuItem("mnudailygridrightclickpaste"),
                              menuItem("mnudailygridrightclickremove")});
        add(Right::Schedule,
            {toolButton("new"), toolButton("auto"), toolButton("copy"), toolButton("backup")});
        add(Right::Schedule, {{"backing up", [this] { EXPECT_FALSE(backUpData(context, account.path())); }},
                              {"restoring", [this] { EXPECT_FALSE(restoreData(context, account.path())); }},
                              {"saving preferences", [this] {
                                   EXPECT_FALSE(savePreferences(context, {options, "1", "1"}));
                               }}});
        add(Right::EmployeeView, {menuItem("mnuEmployeeEdit"), menuItem("mnudailygridlistviewedit"),
                                  menuItem("mnuemployeefullreport")});
        add(Right::Employee,
            {menuItem("mnuAddEmployee"), menuItem("mnuEmployeeDelete"),
             menuItem("mnudailygridlistviewaddnewemployee"), menuItem("mnudailygridlistviewdeleteemployee")});
        add(Right::Payroll, {menuItem("mnupayrollestimator"), menuItem("MnuPayrollwithSales"),
                             menuItem("mnuPayrollwithOvertime"), menuItem("mnuweeklypayroll")});
        add(Right::StaffLevels, {menuItem("mnusetstaffinglevels")});
        add(Right::Owner, {menuItem("mnusetpassword"), {"saving passwords", [this] {
                                                            EXPECT_FALSE(savePasswordSettings(context, {}));
                                                        }}});
        return table;
    }

    /// An item of a menu or a pop-up stays disabled whatever the state, and its command refuses all the same.
    Route menuItem(const QString &name)
    {
        const auto take = [this, name] {
            frame().setCommandEnabled(name, true);
            EXPECT_FALSE(isEnabled(name));
            frame().runCommand(name);
        };
        return {.name = name, .take = take, .refusesAloud = hasHandler(name)};
    }

    Route toolButton(const QString &name)
    {
        const auto take = [this, name] { find<QAction>(window(), name)->trigger(); };
        return {.name = name, .take = take, .refusesAloud = hasHandler(name)};
    }

    static bool hasHandler(const QString &name)
    {
        return std::ranges::any_of(
            commandTable(), [&](const Command &command) { return command.handler && name == command.name; });
    }

    /// The rows, and the windows that the user can see. A dialog that appears fails the test by itself.
    QStringList everything()
    {
        QStringList state = allRows() + rows("SELECT * FROM options");
        for (const ChildWindow *open : mainWindow().childArea().windows())
            state += open->objectName();
        return state;
    }

    qint64 ann = 0;
};

TEST_P(RightsTest, NoRouteChangesOrShowsWhatTheMissingRightGuards)
{
    for (const auto &[right, route] : routes()) {
        if (right != GetParam())
            continue;
        SCOPED_TRACE(route.name);
        route.approach();
        const QStringList before = everything();
        bool refused = false;
        if (route.refusesAloud)
            prompter.expect(noPermission).meanwhile([&] { refused = true; });
        route.take();
        ASSERT_EQ(refused, route.refusesAloud);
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
