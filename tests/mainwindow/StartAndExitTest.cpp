#include "core/OptionTable.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/WindowTest.h"

#include <QAction>

namespace ombrivel {
namespace {

const QString nameQuestion = "You need to give the schedule a name in order to save it. Save schedule?";
const QString backupQuestion = "Halvenor highly recommends backing up your data";

using StartAndExitTest = WindowTest;

TEST_F(StartAndExitTest, OptionsAndSizeSurviveARestartButAHiddenToolbarDoesNot)
{
    ASSERT_TRUE(start());
    options.gi_OvertimeThreshold = 35;
    options.tooldateformat = ToolDateFormat::Custom;
    options.tooldatecustomformat = "dd MMMM yyyy";
    trigger("mnuQuickBar");
    trigger("mnutoolbar");
    EXPECT_FALSE(find(window(), "Toolbar1")->isVisible());
    window()->resize(1200, 700);

    restart();
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Main");
    EXPECT_EQ(window()->size(), QSize(1200, 700));
    EXPECT_EQ(options.gi_OvertimeThreshold, 35);
    EXPECT_EQ(options.tooldatecustomformat, "dd MMMM yyyy");
    EXPECT_FALSE(find<QAction>(window(), "mnuQuickBar")->isChecked());
    EXPECT_FALSE(find(window(), "QuickBarRow")->isVisible());
    EXPECT_TRUE(find(window(), "Toolbar1")->isVisible());
    EXPECT_EQ(GetOption(db, "DateofLastRun"), "3/9/2026");
}

// The exit stores the open schedule under the name that it has now on every computer.
TEST_F(StartAndExitTest, TheNextStartOpensTheScheduleThatAColleagueRenamedOrNoneIfDeleted)
{
    ASSERT_TRUE(start());
    colleagueChanges(Meanwhile::Renamed);
    restart();
    EXPECT_EQ(GetOption(db, "currentschedule"), "Shop");
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Shop");

    db.DeleteRecs("DELETE FROM schedname WHERE schedname = 'Shop'");
    window()->close();
    EXPECT_EQ(GetOption(db, "currentschedule"), "");
}

TEST_F(StartAndExitTest, ASecondCopyIsRefusedBeforeItTouchesTheData)
{
    ASSERT_TRUE(start());
    Context second(prompter);
    prompter.expect("Ombrivel is already running.");
    EXPECT_FALSE(MainWindow(second, desktop).start());
    EXPECT_EQ(GetOption(db, "nrun"), "6");
}

TEST_F(StartAndExitTest, UnnamedEntriesAreKeptOnCancelAndDeletedOnNo)
{
    addEntry(unassignedId, march(9), "9:00", "17:00");
    addEntry(unassignedId, march(9), "9:00", "17:00", {.sname = ""});
    ASSERT_TRUE(start());
    session.closeSchedule();
    session.gb_ScheduleChanged = true;

    prompter.expect(nameQuestion, Answer::Cancel);
    EXPECT_FALSE(window()->close());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_THAT(rows("SELECT count(*) FROM sched"), ElementsAre("2"));

    prompter.expect(nameQuestion, Answer::No);
    EXPECT_TRUE(window()->close());
    EXPECT_THAT(rows("SELECT sname FROM sched"), ElementsAre("Main"));
}

TEST_F(StartAndExitTest, TheFifteenthStartRemindsOfABackupAndCountsAnew)
{
    SetOption(db, "nrunsincebackup", "13");
    ASSERT_TRUE(start());
    restart();
    prompter.expectStart(backupQuestion, Answer::No);
    trigger("mnuFExit");
    EXPECT_EQ(GetOption(db, "nrunsincebackup"), "0");
}

TEST_F(StartAndExitTest, AUserWhoMayNotBackUpIsNotReminded)
{
    SetOption(db, "nrunsincebackup", "20");
    becomeUser({Right::EmployeeView, Right::Employee});
    ASSERT_TRUE(start());
    trigger("mnuFExit");
    EXPECT_EQ(GetOption(db, "nrunsincebackup"), "21");
    EXPECT_EQ(GetOption(db, "gi_OvertimeThreshold"), "40");
}

TEST_F(StartAndExitTest, AUserWhoMayChangeNothingSavesNothing)
{
    becomeUser({Right::Payroll});
    ASSERT_TRUE(start());
    const QStringList before = rows("SELECT * FROM options");
    trigger("mnuFExit");
    EXPECT_TRUE(mainWindow().hasEnded());
    EXPECT_EQ(rows("SELECT * FROM options"), before);
}

TEST_F(StartAndExitTest, AFileThatVanishesEndsTheProgramWithItsMessage)
{
    ASSERT_TRUE(start());
    db.CloseDB();
    QFile::remove(session.gs_DBPath);
    prompter.expectStart("The file Ombrivel.db was not found.");
    EXPECT_FALSE(frame().attempt([&] { GetOption(db, "nrun"); }));
    EXPECT_TRUE(mainWindow().hasEnded());
    EXPECT_FALSE(QFile::exists(session.gs_DBPath));
}

} // namespace
} // namespace ombrivel
