#include "core/OpenSchedule.h"
#include "core/OptionTable.h"
#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/FixtureRows.h"
#include "support/WindowTest.h"

#include <QAction>

namespace ombrivel {
namespace {

/// Stands in for a window that shows the open schedule, and notes the news that reaches it.
class Listener : public ChildWindow
{
public:
    Listener(Frame &frame, Form form)
        : ChildWindow(frame, form, formName(form))
    {}

    void react(Change change) override { news.push_back(change); }
    void refresh() override { ++refreshes; }

    std::vector<Change> news;
    int refreshes = 0;
};

class ScheduleWindowsTest : public WindowTest
{
protected:
    ScheduleWindowsTest()
    {
        db.InsertRecs("INSERT INTO schedname (schedname, comment) VALUES ('Holiday', 'December')");
        addEntry(unassignedId, march(9), "09:00", "17:00");
        addEntry(unassignedId, march(12), "09:00", "17:00");
    }

    Listener *listen(Form form)
    {
        return static_cast<Listener *>(
            mainWindow().childArea().add(std::make_unique<Listener>(frame(), form)));
    }

    void deleteDay()
    {
        prompter.expect("Remove all schedule records for 3/9/2026?", Answer::Yes);
        frame().runCommand("mnudeleteday"); // Only an active daily window enables the item.
    }

    /// The caption of the Undo item; "" while it is hidden.
    QString undoItem()
    {
        const auto *item = find<QAction>(window(), "mnuEditUndo");
        return item->isVisible() ? item->text() : QString();
    }

    QStringList entries() { return rows("SELECT sday, sname FROM sched ORDER BY schedid"); }

    static QAbstractItemView *listOf(QDialog *dialog) { return find<QAbstractItemView>(dialog, "List1"); }

    static QString summaryOf(QDialog *dialog)
    {
        return textOf(dialog, "firstdate") + '|' + textOf(dialog, "lastdate") + '|'
               + textOf(dialog, "Label4");
    }
};

TEST_F(ScheduleWindowsTest, TheChooserDescribesAndOpensASchedule)
{
    db.InsertRecs("INSERT INTO schedname (schedname, comment) VALUES (NULL, 'Nameless')");
    ASSERT_TRUE(start());
    deleteDay();
    mainWindow().childArea().closeAll();
    const Listener *staffing = listen(Form::staffing);

    dialogs.expect("Openfrm", [&](QDialog *dialog) {
        EXPECT_THAT(rowsOf(dialog, "List1"), ElementsAre("|Nameless", "Holiday|December", "Main|"));
        EXPECT_EQ(undoItem(), "Undo Delete Day");
        clickRow(listOf(dialog), 2);
        EXPECT_EQ(summaryOf(dialog), "3/12/2026|3/12/2026|'Main' has 1 entries.");
        EXPECT_EQ(undoItem(), "");
        press(listOf(dialog), Qt::Key_Up);
        EXPECT_EQ(summaryOf(dialog), "||'Holiday' has no entries.");
        doubleClickRow(listOf(dialog), 1);
    });
    trigger("open");
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Holiday");
    EXPECT_THAT(staffing->news, ElementsAre(Change::DailyContents, Change::OpenSchedule));
}

TEST_F(ScheduleWindowsTest, AStartWithoutAScheduleDropsTheSnapshotAndOffersTheChooser)
{
    SetOption(db, "currentschedule", "");
    addEntry(unassignedId, march(9), "09:00", "17:00", {.sname = undoScheduleName});
    dialogs.expect("Openfrm", [&](QDialog *dialog) {
        activate(dialog);
        prompter.expect("No Schedule was selected to be opened.");
        press(listOf(dialog), Qt::Key_Return);
        prompter.expect("No Schedule was selected.");
        click(dialog, "Command1");
        press(listOf(dialog), Qt::Key_Down);
        press(listOf(dialog), Qt::Key_Return);
    });
    ASSERT_TRUE(start());
    EXPECT_EQ(session.openScheduleName(), "Holiday");
    EXPECT_THAT(entries(), ElementsAre("2026-03-09|Main", "2026-03-12|Main"));
}

TEST_F(ScheduleWindowsTest, AStartAfterTheLastScheduleWasDeletedElsewhereSaysSoAndOffersTheChooser)
{
    SetOption(db, "currentschedule", "Gone");
    prompter.expect("The schedule 'Gone' no longer exists. It may have been deleted on another computer.");
    dialogs.expect("Openfrm", [&](QDialog *dialog) {
        EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel");
        click(dialog, "CancelButton");
    });
    ASSERT_TRUE(start());
    EXPECT_FALSE(session.hasOpenSchedule());
}

TEST_F(ScheduleWindowsTest, TheChooserRenamesOnlyWithTheRightAndSurvivesAFailedRead)
{
    ASSERT_TRUE(start());
    dialogs.expect("Openfrm", [&](QDialog *chooser) {
        clickRow(listOf(chooser), 1);
        dialogs.expect("opennew", [&](QDialog *dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Edit Schedule Name");
            EXPECT_EQ(textOf(dialog, "schedname"), "Main");
            type(dialog, "schedname", "Downtown");
            click(dialog, "Command1");
        });
        click(chooser, "Command1");
        EXPECT_THAT(rowsOf(chooser, "List1"), ElementsAre("Downtown|", "Holiday|December"));
        EXPECT_EQ(summaryOf(chooser), "||");

        becomeUser({});
        clickRow(listOf(chooser), 1);
        prompter.expect(noPermission);
        click(chooser, "Command1");

        breakTable("schedname");
        prompter.expectStart(readFailed);
        prompter.expect("Unable to obtain schedule data [Open Schedule].");
        click(chooser, "OKButton");
        click(chooser, "CancelButton");
    });
    trigger("mnuOpen");
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Downtown");
}

TEST_F(ScheduleWindowsTest, NewExplainsItselfOnlyFromTheMenuAndStaysOpenUntilItSucceeds)
{
    ASSERT_TRUE(start());
    deleteDay();
    dialogs.expect("opennew", [&](QDialog *dialog) { click(dialog, "Command2"); });
    trigger("new");
    EXPECT_EQ(undoItem(), "Undo Delete Day");

    prompter.expectStart("Your current schedule file 'Main' contains all", Answer::No);
    trigger("mnunew");
    EXPECT_EQ(undoItem(), "");

    prompter.expectStart("Your current schedule file 'Main' contains all", Answer::Yes);
    dialogs.expect("opennew", [&](QDialog *dialog) {
        type(dialog, "schedname", " Joe's ");
        type(dialog, "description", "Harbour");
        refuseWrites("INSERT", "schedname");
        prompter.expectStart(writeFailed);
        click(dialog, "Command1");
        allowWrites();
        press(find(dialog, "description"), Qt::Key_Return);
    });
    trigger("mnunew");
    EXPECT_THAT(rows("SELECT schedname, comment FROM schedname WHERE id = 3"), ElementsAre("Joe's|Harbour"));
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Joe's");
}

// New needs no open schedule: after a colleague's delete the user is told once and makes one, as when none
// was open, with neither the question about leaving the open one nor the chooser.
TEST_F(ScheduleWindowsTest, NewAfterAColleaguesDeleteSaysSoOnceAndMakesTheSchedule)
{
    ASSERT_TRUE(start());
    for (const QString command : {"mnunew", "new"}) {
        SCOPED_TRACE(command.toStdString());
        const QString open = session.openScheduleName();
        Colleague colleague(context);
        Database &theirs = colleague.context.db;
        for (const QString table : {"sched", "daynote", "staffing"})
            FixtureRows(theirs).DeleteRecs("DELETE FROM " + table + " WHERE sname = ?", {open});
        theirs.DeleteRecs("DELETE FROM schedname WHERE id = ?", {session.openScheduleKey()});
        prompter.expect(scheduleGoneText(open));
        dialogs.expect("opennew", [&](QDialog *dialog) {
            EXPECT_FALSE(session.hasOpenSchedule());
            type(dialog, "schedname", "Downtown " + command);
            click(dialog, "Command1");
        });
        trigger(command);
        EXPECT_EQ(session.openScheduleName(), "Downtown " + command);
        EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Downtown " + command);
    }
    EXPECT_THAT(rows("SELECT schedname FROM schedname ORDER BY id"), ElementsAre("Holiday", "Downtown new"));
    EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
}

TEST_F(ScheduleWindowsTest, SaveAsShowsTheCopyInEveryView)
{
    ASSERT_TRUE(start());
    const Listener *staffing = listen(Form::staffing);
    prompter.expect(
        "The current open schedule file is 'Main'. Save As will create a new schedule file. Continue?",
        Answer::Yes);
    dialogs.expect("SaveAs", [&](QDialog *dialog) {
        type(dialog, "schedname", "Summer");
        click(dialog, "OKButton");
    });
    trigger("mnusaveas");
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Summer");
    EXPECT_THAT(staffing->news, ElementsAre(Change::DailyContents, Change::OpenSchedule));
}

TEST_F(ScheduleWindowsTest, DeletingTheOpenScheduleLeadsToTheChooser)
{
    ASSERT_TRUE(start());
    const auto deleteFirst = [&](QDialog *dialog) {
        prompter.expect("There is no Schedule selected.");
        click(dialog, "deletebutton");
        clickRow(listOf(dialog), 0);
        prompter.expectStart("You are about to delete the ", Answer::Yes);
        click(dialog, "deletebutton");
        EXPECT_EQ(summaryOf(dialog), "||");
        click(dialog, "Command1");
    };
    dialogs.expect("deletesched", deleteFirst);
    trigger("mnudeleteschedule");
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Main");

    dialogs.expect("deletesched", deleteFirst);
    dialogs.expect("Openfrm", [&](QDialog *dialog) {
        EXPECT_THAT(rowsOf(dialog, "List1"), IsEmpty());
        click(dialog, "CancelButton");
    });
    trigger("mnudeleteschedule");
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel");
}

TEST_F(ScheduleWindowsTest, TheCaptionFollowsAColleaguesRenameAndTheChooserFollowsADelete)
{
    ASSERT_TRUE(start());
    mainWindow().childArea().closeAll();
    const Listener *staffing = listen(Form::staffing);
    colleagueChanges(Meanwhile::Renamed);
    deleteDay();
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Shop");
    EXPECT_THAT(staffing->news, testing::Contains(Change::OpenSchedule));
    EXPECT_THAT(entries(), ElementsAre("2026-03-09|*undo*", "2026-03-12|Shop"));
    EXPECT_EQ(undoItem(), "Undo Delete Day");

    // Deleted: one message, after which the chooser opens as at a start without a schedule.
    db.UdateRecs("UPDATE schedname SET schedname = 'Main' WHERE schedname = 'Shop'");
    FixtureRows(db).UdateRecs("UPDATE sched SET sname = 'Main' WHERE sname = 'Shop'");
    colleagueChanges(Meanwhile::Deleted);
    prompter.expect("The schedule 'Shop' no longer exists. It may have been deleted on another computer.");
    dialogs.expect("Openfrm", [&](QDialog *dialog) {
        EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel");
        EXPECT_THAT(rowsOf(dialog, "List1"), ElementsAre("Holiday|December"));
        click(dialog, "CancelButton");
    });
    frame().runCommand("mnudeleteday");
    EXPECT_FALSE(session.hasOpenSchedule());
    EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
}

// The chooser lists schedules by their keys, and another computer deletes them while it is open.
TEST_F(ScheduleWindowsTest, TheChooserAndChangeNameSayWhenAColleagueHasDeletedTheSchedule)
{
    ASSERT_TRUE(start());
    dialogs.expect("Openfrm", [&](QDialog *chooser) {
        db.DeleteRecs("DELETE FROM schedname WHERE schedname = 'Holiday'");
        clickRow(listOf(chooser), 0);
        prompter.expect(scheduleGoneText("Holiday"));
        click(chooser, "OKButton");
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_THAT(rowsOf(chooser, "List1"), ElementsAre("Main|"));

        // The open schedule, while its new name is being typed.
        clickRow(listOf(chooser), 0);
        dialogs.expect("opennew", [&](QDialog *dialog) {
            type(dialog, "schedname", "Downtown");
            colleagueChanges(Meanwhile::Deleted);
            prompter.expect(mainIsGone);
            click(dialog, "Command1");
            EXPECT_FALSE(dialog->isVisible());
        });
        click(chooser, "Command1");
        EXPECT_TRUE(chooser->isVisible());
        EXPECT_THAT(rowsOf(chooser, "List1"), IsEmpty());
        EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel");
        click(chooser, "CancelButton");
    });
    trigger("mnuOpen");
    EXPECT_FALSE(session.hasOpenSchedule());
    EXPECT_THAT(rows("SELECT schedname FROM schedname"), IsEmpty());
}

TEST_F(ScheduleWindowsTest, UndoRefreshesTheActiveWindowAndTheDailyOneBehindIt)
{
    ASSERT_TRUE(start());
    mainWindow().childArea().closeAll();
    const Listener *daily = listen(Form::dailyflexgrid);
    const Listener *report = listen(Form::ReportDaily);
    prompter.expectStart("Sunday is designated", Answer::Yes);
    trigger("mnusaveasdefault");
    deleteDay();
    prompter.expectStart("The current default schedule is 7 days long.", Answer::Yes);
    trigger("mnugetdefaultsched");
    EXPECT_THAT(entries(), ElementsAre("2026-03-12|*undo*", "2026-03-09|Main", "2026-03-12|Main"));
    EXPECT_EQ(undoItem(), "Undo Get Default Schedule");

    trigger("mnuEditUndo");
    EXPECT_THAT(entries(), ElementsAre("2026-03-12|Main"));
    EXPECT_EQ(undoItem(), "");
    EXPECT_EQ(report->refreshes, 1);
    EXPECT_THAT(daily->news, ElementsAre(Change::Day, Change::DailyContents, Change::DailyContents));
}

TEST_F(ScheduleWindowsTest, TheExitGoesOnOnlyOnceUnnamedEntriesAreSaved)
{
    ASSERT_TRUE(start());
    openNamed(context, "");
    session.gb_ScheduleChanged = true;
    addEntry(unassignedId, march(20), "09:00", "17:00");
    const auto exitAndPress = [&](const QString &button) {
        prompter.expectStart("You need to give the schedule a name", Answer::Yes);
        dialogs.expect("SaveAs", [&](QDialog *dialog) {
            type(dialog, "schedname", "Rescued");
            click(dialog, button);
        });
        trigger("mnuFExit");
    };
    exitAndPress("Command2");
    EXPECT_FALSE(mainWindow().hasEnded());
    exitAndPress("OKButton");
    EXPECT_TRUE(mainWindow().hasEnded());

    restart();
    EXPECT_EQ(session.openScheduleName(), "Rescued");
    EXPECT_THAT(rows("SELECT sday FROM sched WHERE sname = 'Rescued'"), ElementsAre("2026-03-20"));
}

} // namespace
} // namespace ombrivel
