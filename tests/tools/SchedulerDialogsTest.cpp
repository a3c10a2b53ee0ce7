#include "support/WindowTest.h"

#include <array>

namespace ombrivel {
namespace {

class SchedulerDialogsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook", .hoursperweek = 40});
        const qint64 bob = addPerson({.lname = "Ray", .fname = "Bob", .primpos = "Cook", .hoursperweek = 40});
        addEntry(bob, march(9), "09:00", "17:00");
        addEntry(unassignedId, march(9), "10:00", "18:00", {.position = "Cook"});
        addEntry(unassignedId, march(10), "10:00", "18:00", {.position = "Cook"});
        context.settings.SaveSetting("ShowAutoAddMsg", "No");
        context.settings.SaveSetting("ShowAutoRebuildMsg", "No");
        ASSERT_TRUE(start());
        options.gs_WeekStartDay = "Sunday";
    }

    QStringList names() { return rows("SELECT lname FROM sched WHERE sname = 'Main' ORDER BY schedid"); }

    QStringList shownDay() { return rowsOf(child(Form::dailyflexgrid), "Grid1"); }

    static void close(QDialog *dialog) { click(dialog, "CloseButton"); }
};

TEST_F(SchedulerDialogsTest, FillRunsOnceOnTheChosenRangeAndCloses)
{
    dialogs.expect("AutoSched", [&](QDialog *dialog) {
        EXPECT_EQ(textOf(dialog, "DayOptionLabel"), "Mon Mar 09, 2026");
        EXPECT_FALSE(find(dialog, "WeekOptionLabel")->isEnabled());
        click(dialog, "WeekOption");
        EXPECT_FALSE(find(dialog, "DayOptionLabel")->isEnabled());
        prompter.expectStart("For the week of Sun Mar 08, 2026 - Sat Mar 14, 2026\n\nAll").meanwhile([&] {
            for (const char *name : {"OKButton", "CloseButton", "DayOption"})
                EXPECT_FALSE(find(dialog, name)->isEnabled()) << name;
            press(dialog, Qt::Key_Escape);
            dialog->close();
            EXPECT_TRUE(dialog->isVisible());
        });
        click(dialog, "OKButton");
    });
    trigger("auto");
    EXPECT_THAT(names(), ElementsAre("Ray", "Lee", "Lee"));
    EXPECT_EQ(shownDay().filter("Lee, Ann").size(), 1);
    EXPECT_EQ(options.gs_AutoFillDayWeek, "Week");
    EXPECT_EQ(options.gs_AutoRebuildDayWeek, "Day");

    trigger("mnuEditUndo");
    EXPECT_THAT(names(), ElementsAre("Ray", gs_Unassigned, gs_Unassigned));
}

TEST_F(SchedulerDialogsTest, RebuildAsksFirstAndStaysOpen)
{
    options.gs_AutoRebuildDayWeek = "day";
    child(Form::dailyflexgrid)->closeWindow();
    dialogs.expect("AutoRebuildSched", [&](QDialog *dialog) {
        EXPECT_EQ(options.gs_AutoRebuildDayWeek, "Week");
        prompter.expect(
            "The live schedule for Sun Mar 08, 2026 through Sat Mar 14, 2026 will be rebuilt. Continue?",
            Answer::No);
        click(dialog, "AutoRedoButton");
        EXPECT_FALSE(session.undo);

        click(dialog, "DayOption");
        prompter.expect("The live schedule for Mon Mar 09, 2026 will be rebuilt. Continue?", Answer::Yes);
        prompter.expectStart("For Mon Mar 09, 2026\n\nAll");
        click(dialog, "AutoRedoButton");
        close(dialog);
    });
    trigger("mnuAutoRebuildSchedule");
    EXPECT_THAT(names(), ElementsAre("Lee", "Ray", gs_Unassigned));
    EXPECT_THAT(shownDay().filter(gs_Unassigned), IsEmpty());
}

TEST_F(SchedulerDialogsTest, AFailedRunGivesNoSummaryAndFreesTheDialog)
{
    refuseWrites("UPDATE", "sched");
    dialogs.expect("AutoSched", [&](QDialog *dialog) {
        prompter.expectStart(writeFailed);
        click(dialog, "OKButton");
        close(dialog);
    });
    trigger("mnuAutoSched");
}

TEST_F(SchedulerDialogsTest, EachExplanationComesUntilItIsDeclinedWithOk)
{
    const std::array<QString, 4> commands[] = {
        {"mnuAutoSched", "ShowAutoAddMsg", "FirstAutoAddMsg", "AutoSched"},
        {"mnuAutoRebuildSchedule", "ShowAutoRebuildMsg", "FirstAutoRebuildMsg", "AutoRebuildSched"}};
    for (const auto &[command, setting, explanation, tool] : commands) {
        context.settings.SaveSetting(setting, "");
        for (const auto &[tick, ok] : {std::pair{false, true}, {true, false}, {true, true}}) {
            dialogs.expect(explanation, [tick = tick, ok = ok](QDialog *dialog) {
                if (tick)
                    click(dialog, "DoNotShowAgain");
                ok ? click(dialog, "OKButton") : press(dialog, Qt::Key_Escape);
            });
            dialogs.expect(tool, close);
            trigger(command);
            EXPECT_EQ(context.settings.GetSetting(setting), tick && ok ? "No" : "Yes");
        }
        dialogs.expect(tool, close);
        trigger(command);
    }
}

TEST_F(SchedulerDialogsTest, OptionsChangeOnOkOnly)
{
    const auto chosen = [this] {
        return std::array{options.gb_AutoEnforceWeeklyHrs, options.gb_AutoDesiredShiftsFirst,
                          options.gb_AutoAllowDblShifts, options.gb_RestrictOvertime, options.gb_NoOvertime};
    };
    const auto clickInOptions = [this](const QStringList &names) {
        dialogs.expect("AutoSchedOptions", [&](QDialog *dialog) {
            for (const QString &name : names)
                click(dialog, name);
        });
        trigger("mnuAutoSchedOptions");
    };
    clickInOptions({"AutoDesiredShiftsFirst", "CancelButton"});
    clickInOptions({"AutoEnforceWeeklyHrs", "NoOvertime", "OKButton"});
    EXPECT_THAT(chosen(), ElementsAre(false, true, true, false, true));
    clickInOptions({"AutoAllowDblShifts", "RestrictOvertime", "OKButton"});
    restart();
    EXPECT_THAT(chosen(), ElementsAre(false, true, false, true, true));
}

} // namespace
} // namespace ombrivel
