#include "schedule/ui/EntryDialog.h"

#include "mainwindow/ui/MainWindow.h"
#include "schedule/EmployeeMarks.h"
#include "support/FixtureRows.h"
#include "support/WindowTest.h"
#include "widgets/RowGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace ombrivel {
namespace {

QWidget *startTime(const QDialog *dialog)
{
    return find(dialog, "TEFrame1");
}

QWidget *endTime(const QDialog *dialog)
{
    return find(dialog, "TEFrame0");
}

RowGrid *listOf(const QDialog *dialog)
{
    return find<RowGrid>(dialog, "EmplBBlist");
}

QString selectedName(const QDialog *dialog)
{
    return listOf(dialog)->selectionModel()->selectedRows().value(0).data().toString();
}

std::vector<Mark> marksOf(const QDialog *dialog)
{
    const QAbstractItemModel *model = listOf(dialog)->model();
    std::vector<Mark> marks;
    for (int row = 0; row < model->rowCount(); ++row)
        marks.push_back(Mark(model->index(row, 0).data(TableModel::meaningRole).toInt()));
    return marks;
}

class EntryDialogTest : public WindowTest
{
protected:
    EntryDialogTest()
    {
        addPosition("Chef's help");
        addPosition("Cook");
        addShift("Night", "22:00", "06:00");
    }

    bool run(qint64 schedid)
    {
        bool saved = false;
        frame().attempt([&] { saved = EntryDialog(frame(), schedid).run(); });
        return saved;
    }
    bool edit(qint64 schedid, DialogScripts::Script script)
    {
        dialogs.expect("dailyadd", std::move(script));
        return run(schedid);
    }
    QStringList stored(const QString &fields)
    {
        return rows("SELECT " + fields + " FROM sched WHERE sname = 'Main'");
    }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
    const qint64 bob = addPerson({.lname = "Orr", .fname = "Bob", .primpos = "Chef's help"});
};

TEST_F(EntryDialogTest, ShowsTheEntryAndSavesWhatWasPickedAndTyped)
{
    const qint64 entry = addEntry(ann, march(9), "00:05", "17:00", {.shift = "Night", .comment = "Keys"});
    ASSERT_TRUE(start());

    EXPECT_TRUE(edit(entry, [](QDialog *dialog) {
        EXPECT_THAT(rowsOf(dialog, "EmplBBlist"),
                    ElementsAre("**Unassigned**|", "Lee, Ann|Cook", "Orr, Bob|Chef's help"));
        EXPECT_EQ(selectedName(dialog), "Lee, Ann");
        EXPECT_EQ(textOf(startTime(dialog), "TETxtHr"), "12");
        EXPECT_EQ(textOf(endTime(dialog), "TEAmPm"), "PM");
        EXPECT_EQ(textOf(dialog, "note"), "Keys");
        EXPECT_EQ(find<QLineEdit>(dialog, "note")->maxLength(), 255);

        clickRow(listOf(dialog), 2);
        choose(dialog, "shiftCombo", "Night");
        find<QLineEdit>(endTime(dialog), "TeTxtMin")->selectAll();
        type(endTime(dialog), "TeTxtMin", "30");
        type(dialog, "note", "Locks up");
        press(find(dialog, "note"), Qt::Key_Return);
    }));
    EXPECT_THAT(stored("lname, strttime, endtime, shift, position, comment"),
                ElementsAre("Orr|2026-03-09 22:00:00|2026-03-10 06:30:00|Night|Cook|Locks up"));
}

// Each caption's access key reaches its box: Alt+T and Alt+E the hour of the start and of the end time, where
// the digits typed next go.
TEST_F(EntryDialogTest, TheAccessKeysReachTheirBoxesAndTheTimesTakeWhatIsTypedNext)
{
    const qint64 entry = addEntry(ann, march(9), "09:00", "17:00");
    ASSERT_TRUE(start());

    EXPECT_TRUE(edit(entry, [](QDialog *dialog) {
        EXPECT_THAT(
            expectAccessKeysReachTheirControls(dialog),
            ElementsAre("Sho&w", "&Shift", "Start &Time", "&End Time", "&Position", "Se&ction", "&Note"));
        press(dialog, Qt::Key_T, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), "10");
        press(dialog, Qt::Key_E, Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), "6");
        EXPECT_EQ(textOf(dialog, "note"), "");
        press(dialog, Qt::Key_Return);
    }));
    EXPECT_THAT(stored("strttime, endtime"), ElementsAre("2026-03-09 10:00:00|2026-03-09 18:00:00"));
}

TEST_F(EntryDialogTest, OkKeepsAnEmployeeAndNamesThatTheListsNoLongerHold)
{
    const qint64 former = addPerson({.lname = "Poe", .fname = "Di", .active = false});
    const qint64 entry = addEntry(former, march(9), "09:00", "17:00",
                                  {.position = "Porter", .shift = "Old", .section = "Yard"});
    ASSERT_TRUE(start());

    EXPECT_TRUE(edit(entry, [](QDialog *dialog) {
        activate(dialog);
        listOf(dialog)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(selectedName(dialog), "");
        click(dialog, "Command1");
    }));
    EXPECT_THAT(stored("personid, lname, position, shift, section"), ElementsAre("3|Poe|Porter|Old|Yard"));
}

// A colleague renames the entry's shift, deletes its section and a position while the dialog shows them.
TEST_F(EntryDialogTest, OkLeavesWhatTheUserLeftAndRefusesAPickedItemThatHasGone)
{
    addSection("Yard");
    const qint64 entry =
        addEntry(ann, march(9), "09:00", "17:00", {.position = "Cook", .shift = "Night", .section = "Yard"});
    ASSERT_TRUE(start());

    EXPECT_TRUE(edit(entry, [this](QDialog *dialog) {
        Colleague colleague(context);
        colleague.context.db.UdateRecs("UPDATE shift SET name = 'Late' WHERE name = 'Night'");
        FixtureRows(colleague.context.db).UdateRecs("UPDATE sched SET shift = 'Late' WHERE shift = 'Night'");
        colleague.context.db.DeleteRecs("DELETE FROM position WHERE title = ?", {QString("Chef's help")});
        colleague.context.db.DeleteRecs("DELETE FROM section WHERE name = 'Yard'");

        choose(dialog, "PositionCombo", "Chef's help");
        prompter.expect(
            "The position 'Chef's help' no longer exists; it may have been deleted on another computer.");
        click(dialog, "Command1");
        EXPECT_TRUE(dialog->isVisible());
        choose(dialog, "PositionCombo", "Cook");
        type(dialog, "note", "Keys");
        click(dialog, "Command1");
    }));
    EXPECT_THAT(stored("shift, position, section, comment"), ElementsAre("Late|Cook|Yard|Keys"));
}

// A colleague gives the entry to Bob while the dialog shows it with Ann, whom the user leaves as she was.
TEST_F(EntryDialogTest, OkLeavesTheEmployeeWhomAColleagueChoseMeanwhile)
{
    const qint64 entry = addEntry(ann, march(9), "09:00", "17:00");
    ASSERT_TRUE(start());

    EXPECT_TRUE(edit(entry, [this](QDialog *dialog) {
        Colleague colleague(context);
        FixtureRows(colleague.context.db)
            .UdateRecs("UPDATE sched SET personid = ?, lname = 'Orr', fname = 'Bob'", {bob});
        type(dialog, "note", "Keys");
        click(dialog, "Command1");
    }));
    EXPECT_THAT(stored("personid, lname, fname, comment"), ElementsAre(QString("%1|Orr|Bob|Keys").arg(bob)));
}

TEST_F(EntryDialogTest, TheChosenEmployeeOutlastsTheFilter)
{
    const qint64 entry = addEntry(unassignedId, march(9), "09:00", "17:00");
    ASSERT_TRUE(start());

    EXPECT_TRUE(edit(entry, [](QDialog *dialog) {
        press(listOf(dialog), Qt::Key_Down);
        choose(dialog, "filtercombo", "Cook");
        EXPECT_EQ(selectedName(dialog), "Lee, Ann");
        choose(dialog, "filtercombo", "Chef's help");
        EXPECT_THAT(rowsOf(dialog, "EmplBBlist"), ElementsAre("**Unassigned**|", "Orr, Bob|Chef's help"));
        EXPECT_EQ(selectedName(dialog), "");
        click(dialog, "Command1");
    }));
    EXPECT_THAT(stored("lname"), ElementsAre("Lee"));
}

TEST_F(EntryDialogTest, MarksFollowTheTimesAndABadTimeKeepsTheDialogOpen)
{
    const qint64 entry = addEntry(ann, march(9), "09:00", "17:00");
    setAvailability(bob, march(10), "N");
    ASSERT_TRUE(start());
    const QStringList before = allRows();

    EXPECT_FALSE(edit(entry, [this](QDialog *dialog) {
        using enum Mark;
        EXPECT_THAT(marksOf(dialog), ElementsAre(None, Scheduled, None));
        choose(dialog, "shiftCombo", "Night");
        EXPECT_THAT(marksOf(dialog), ElementsAre(None, Scheduled, Unavailable));

        auto *hour = find<QLineEdit>(startTime(dialog), "TETxtHr");
        hour->selectAll();
        press(hour, Qt::Key_Backspace);
        EXPECT_THAT(marksOf(dialog), ElementsAre(None, Scheduled, None));
        prompter.expect("Please enter a valid start time.");
        click(dialog, "Command1");
        EXPECT_TRUE(dialog->isVisible());
        press(dialog, Qt::Key_Escape);
    }));
    EXPECT_EQ(allRows(), before);
}

TEST_F(EntryDialogTest, AFailedSaveStaysOpenAndAVanishedEntryCloses)
{
    const qint64 entry = addEntry(ann, march(9), "09:00", "17:00");
    ASSERT_TRUE(start());

    EXPECT_FALSE(edit(entry, [this](QDialog *dialog) {
        refuseWrites("UPDATE", "sched");
        prompter.expectStart(writeFailed);
        click(dialog, "Command1");
        EXPECT_TRUE(dialog->isVisible());

        FixtureRows(db).DeleteRecs("DELETE FROM sched");
        prompter.expect("There are no schedule items to edit.");
        click(dialog, "Command1");
    }));
    prompter.expect("There are no schedule items to edit.");
    EXPECT_FALSE(run(entry));
    EXPECT_FALSE(session.undo || session.gb_ScheduleChanged || session.gb_Quitting);
}

// A colleague deletes the schedule while the entry is on the screen: one message, the dialog closes, and the
// chooser follows.
TEST_F(EntryDialogTest, TheDialogClosesOnceAColleagueHasDeletedTheSchedule)
{
    const qint64 entry = addEntry(ann, march(9), "09:00", "17:00");
    ASSERT_TRUE(start());
    dialogs.expect("Openfrm", [](QDialog *chooser) { chooser->reject(); });
    EXPECT_FALSE(edit(entry, [this](QDialog *dialog) {
        colleagueChanges(Meanwhile::Deleted);
        prompter.expect(mainIsGone);
        click(dialog, "Command1");
        EXPECT_FALSE(dialog->isVisible());
    }));
    EXPECT_FALSE(session.hasOpenSchedule());
    EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
}

TEST_F(EntryDialogTest, AFailedReadWhileLoadingEndsTheProgram)
{
    const qint64 entry = addEntry(ann, march(9), "09:00", "17:00");
    ASSERT_TRUE(start());
    breakTable("section");

    prompter.expectStart(readFailed);
    prompter.expect("There was an error loading the Daily Edit form. Ombrivel will terminate.");
    EXPECT_FALSE(run(entry));
    EXPECT_TRUE(mainWindow().hasEnded());
}

} // namespace
} // namespace ombrivel
