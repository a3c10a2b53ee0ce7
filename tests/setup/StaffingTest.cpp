#include "core/OpenSchedule.h"
#include "durability/ComputerProcess.h"
#include "setup/StaffingAnalysis.h"
#include "setup/StaffingLevels.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"
#include "support/WindowTest.h"
#include "widgets/TableModel.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace ombrivel {
namespace {

class StaffingTest : public WindowTest
{
protected:
    StaffingTest()
    {
        addShift("Late", "16:00", "23:00");
        addShift("Morning", "06:00", "14:00");
        addPosition("Host");
        addPosition("Cook");
        addSchedule("Holiday");
    }

    void addLevel(int sday, const QString &shift, const QString &position, std::optional<int> numreq,
                  const QString &sname = "Main")
    {
        FixtureRows(db).InsertRecs("INSERT INTO staffing VALUES (?, ?, ?, ?, ?)",
                                   {sday, shift, position, sname, numreq});
    }

    void addWork(qint64 personid, int day, const QString &shift, const QString &position,
                 const QString &sname = "Main")
    {
        addEntry(personid, march(day), "06:00", "14:00",
                 {.position = position, .shift = shift, .sname = sname});
    }

    QStringList levels()
    {
        return rows("SELECT sname, sday, shift, position, numreq FROM staffing ORDER BY 1, 2, 3, 4");
    }

    void openEditor()
    {
        start();
        activate(window());
        open("mnusetstaffinglevels");
    }

    ChildWindow *editor() { return child(Form::staffing); }
    QAbstractItemView *grid() { return find<QAbstractItemView>(editor(), "Grid1"); }
    void chooseWeekday(int sday) { find<QTabBar>(editor(), "SSTab1")->setCurrentIndex(sday - 1); }

    // The keys go wherever the focus is.
    static void typeKeys(const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void pressKey(Qt::Key key) { press(QApplication::focusWidget(), key); }

    void switchToHoliday()
    {
        openNamed(context, "Holiday");
        frame().announce(Change::OpenSchedule);
    }
};

TEST_F(StaffingTest, ANumberIsStoredWhenItsRowTabFilterOrWindowIsLeft)
{
    addLevel(1, "morning", "Host", 4);
    addLevel(1, "Late", "Cook", std::nullopt);
    addLevel(1, "Late", "Host", 9, "Holiday");
    openEditor();
    EXPECT_EQ(editor()->windowTitle(), "Staffing Levels - Main");
    EXPECT_THAT(rowsOf(editor(), "Grid1"),
                ElementsAre("Morning|Cook|0", "Morning|Host|4", "Late|Cook|0", "Late|Host|0"));

    typeKeys("0a0 7");
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Backspace);
    clickRow(grid(), 3);
    EXPECT_THAT(rowsOf(editor(), "Grid1"),
                ElementsAre("Morning|Cook|7", "Morning|Host|0", "Late|Cook|0", "Late|Host|0"));
    typeKeys("2");
    chooseWeekday(2);
    typeKeys("3");
    choose(editor(), "shiftCombo", "Late");
    choose(editor(), "PositionCombo", "Host");
    EXPECT_THAT(rowsOf(editor(), "Grid1"), ElementsAre("Late|Host|0"));
    typeKeys("5");
    click(editor(), "Command4");

    open("mnusetstaffinglevels");
    typeKeys("99");
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(frame().IsFormLoaded(Form::staffing));
    EXPECT_THAT(levels(), ElementsAre("Holiday|1|Late|Host|9", "Main|1|Late|Cook|NULL", "Main|1|Late|Host|2",
                                      "Main|1|Morning|Cook|7", "Main|1|morning|Host|0", "Main|2|Late|Host|5",
                                      "Main|2|Morning|Cook|3"));
}

TEST_F(StaffingTest, ANumberThatCannotBeStoredIsNotShown)
{
    openEditor();
    refuseWrites("INSERT", "staffing");
    typeKeys("7");
    prompter.expectStart(writeFailed);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(textOf(editor(), "numreq"), "0");
    EXPECT_EQ(rowsOf(editor(), "Grid1").first(), "Morning|Cook|0");
}

TEST_F(StaffingTest, ANumberIsStoredBeforeADialogOrAnotherWindowCanChangeTheSchedule)
{
    openEditor();
    typeKeys("7");
    dialogs.expect("Openfrm", [&](QDialog *dialog) {
        activate(dialog);
        EXPECT_THAT(levels(), ElementsAre("Main|1|Morning|Cook|7"));
        dialog->reject();
    });
    trigger("mnuOpen");

    type(editor(), "numreq", "8");
    frame().showChild(Form::dailyflexgrid);
    EXPECT_THAT(levels(), ElementsAre("Main|1|Morning|Cook|8"));
}

// Another computer changes what a typed number belongs to before it is stored.
TEST_F(StaffingTest, APendingNumberGoesOnlyWhereItsScheduleShiftAndPositionStillAre)
{
    openEditor();
    typeKeys("7");
    colleagueChanges(Meanwhile::Renamed);
    pressKey(Qt::Key_Return);
    const QStringList shown{"Shop|1|Late|Cook|NULL", "Shop|1|Late|Host|NULL", "Shop|1|Morning|Cook|7",
                            "Shop|1|Morning|Host|NULL"};
    EXPECT_EQ(levels(), shown);
    EXPECT_EQ(editor()->windowTitle(), "Staffing levels - Shop");
    EXPECT_THAT(rowsOf(editor(), "Grid1"),
                ElementsAre("Late|Cook|", "Late|Host|", "Morning|Cook|7", "Morning|Host|"));

    // The shift is renamed: the number typed into its old row goes under the new name.
    Colleague colleague(context);
    colleague.context.db.UdateRecs("UPDATE shift SET name = 'Early' WHERE name = 'Morning'");
    FixtureRows(colleague.context.db)
        .UdateRecs("UPDATE staffing SET shift = 'Early' WHERE shift = 'Morning'");
    clickRow(grid(), 3);
    typeKeys("4");
    pressKey(Qt::Key_Return);
    EXPECT_THAT(levels(), ElementsAre("Shop|1|Early|Cook|7", "Shop|1|Early|Host|4", "Shop|1|Late|Cook|NULL",
                                      "Shop|1|Late|Host|NULL"));
    EXPECT_THAT(rowsOf(editor(), "Grid1"),
                ElementsAre("Late|Cook|", "Late|Host|", "Morning|Cook|7", "Morning|Host|4"));

    // The position is deleted: the number is kept nowhere.
    colleague.context.db.DeleteRecs("DELETE FROM position WHERE title = 'Host'");
    FixtureRows(colleague.context.db).DeleteRecs("DELETE FROM staffing WHERE position = 'Host'");
    clickRow(grid(), 1);
    typeKeys("6");
    prompter.expect(
        "The number of employees needed for the shift 'Late' in the position 'Host' was not kept. The "
        "position 'Host' no longer exists; it may have been deleted on another computer.");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(levels(), QStringList({"Shop|1|Early|Cook|7", "Shop|1|Late|Cook|NULL"}));
    EXPECT_EQ(rowsOf(editor(), "Grid1").at(1), "Late|Host|");

    // The schedule is deleted and another made under its old name, with levels of its own.
    clickRow(grid(), 0);
    typeKeys("5");
    FixtureRows(colleague.context.db).DeleteRecs("DELETE FROM staffing");
    colleague.context.db.DeleteRecs("DELETE FROM schedname WHERE schedname = 'Shop'");
    colleague.context.db.InsertRecs("INSERT INTO schedname (schedname) VALUES ('Shop')");
    FixtureRows(colleague.context.db)
        .InsertRecs("INSERT INTO staffing VALUES (1, 'Late', 'Cook', 'Shop', 2)");
    prompter.expect(scheduleGoneText("Shop"));
    dialogs.expect("Openfrm", [](QDialog *chooser) { chooser->reject(); });
    pressKey(Qt::Key_Return);
    EXPECT_THAT(levels(), ElementsAre("Shop|1|Late|Cook|2"));
    EXPECT_FALSE(session.hasOpenSchedule());
}

// The rows show the names as they were read; a number typed into one follows its shift and position by key.
TEST_F(StaffingTest, ANumberTypedAfterARenameInTheSettingsWindowGoesUnderTheNewName)
{
    openEditor();
    ChildWindow *settings = open("mnushifts");
    clickRow(find<QAbstractItemView>(settings, "shiftgrid"), 1);
    dialogs.expect("EditShift", [&](QDialog *dialog) {
        type(dialog, "shiftname", "Evening");
        click(dialog, "Command1");
    });
    click(settings, "shifteditbutton");
    open("mnupositions");
    clickRow(find<QAbstractItemView>(settings, "positiongrid"), 1);
    dialogs.expect("positionedit", [&](QDialog *dialog) {
        type(dialog, "title", "Greeter");
        click(dialog, "Command1");
    });
    click(settings, "positioneditbutton");

    open("mnusetstaffinglevels");
    EXPECT_THAT(rowsOf(editor(), "Grid1"),
                ElementsAre("Morning|Cook|0", "Morning|Host|0", "Late|Cook|0", "Late|Host|0"));
    clickRow(grid(), 3);
    typeKeys("5");
    pressKey(Qt::Key_Return);
    clickRow(grid(), 2);
    typeKeys("3");
    chooseWeekday(2);
    EXPECT_THAT(levels(), ElementsAre("Main|1|Evening|Cook|3", "Main|1|Evening|Greeter|5"));

    // A shift deleted here is told as gone, and nobody else is blamed.
    open("mnushifts");
    clickRow(find<QAbstractItemView>(settings, "shiftgrid"), 0);
    prompter.expect("Are you sure you want to delete the shift Morning ?", Answer::Yes);
    click(settings, "shiftdeletebutton");
    open("mnusetstaffinglevels");
    EXPECT_EQ(rowsOf(editor(), "Grid1").first(), "Morning|Cook|0");
    typeKeys("2");
    prompter.expect("The number of employees needed for the shift 'Morning' in the position 'Cook' was not "
                    "kept. The shift 'Morning' no longer exists.");
    click(editor(), "Command4");
    EXPECT_THAT(levels(), ElementsAre("Main|1|Evening|Cook|3", "Main|1|Evening|Greeter|5"));
}

// A colleague on another computer deletes the open schedule and makes a new one of its name while a number
// is pending; then the user refreshes.
TEST_F(StaffingTest, ARefreshAfterTheScheduleWasDeletedElsewhereSaysSoOnceAndStoresNothing)
{
    addLevel(1, "Gone", "Host", 1, "");
    addLevel(1, "Late", "Host", 2, "");
    openEditor();
    typeKeys("7");
    {
        ComputerProcess colleague(account.dataFolder());
        ASSERT_EQ(colleague.run("drop Main").outcome, "done");
        ASSERT_EQ(colleague.run("create Main").outcome, "done");
    }
    prompter.expect(mainIsGone);
    dialogs.expect("Openfrm", [](QDialog *chooser) { chooser->reject(); });
    trigger("mnurefresh");
    EXPECT_FALSE(session.hasOpenSchedule());
    EXPECT_EQ(editor()->windowTitle(), "Staffing levels - ");

    // The levels kept while no schedule is open are listed as they are stored, with a shift that is gone.
    EXPECT_THAT(rowsOf(editor(), "Grid1"), ElementsAre("Gone|Host|1", "Late|Host|2"));
    typeKeys("3");
    prompter.expect(
        "The number of employees needed for the shift 'Gone' in the position 'Host' was not kept. The "
        "shift 'Gone' no longer exists; it may have been deleted on another computer.");
    pressKey(Qt::Key_Down);
    typeKeys("4");
    click(editor(), "Command4");
    EXPECT_THAT(levels(), ElementsAre("|1|Gone|Host|1", "|1|Late|Host|4"));
}

TEST_F(StaffingTest, AnotherScheduleGetsItsOwnRowsAndLosesItsOrphans)
{
    addLevel(1, "late", "Host", 9, "Holiday");
    addLevel(5, "Gone", "Host", 1, "Holiday");
    addLevel(5, "Late", "Gone", 1);
    openEditor();
    typeKeys("7");
    switchToHoliday();

    EXPECT_EQ(editor()->windowTitle(), "Staffing levels - Holiday");
    EXPECT_THAT(rowsOf(editor(), "Grid1"),
                ElementsAre("Late|Cook|", "late|Host|9", "Morning|Cook|", "Morning|Host|"));
    EXPECT_THAT(rows("SELECT sname, shift, position, numreq FROM staffing WHERE numreq > 0 ORDER BY 1, 2"),
                ElementsAre("Holiday|late|Host|9", "Main|Late|Gone|1", "Main|Morning|Cook|7"));
}

TEST_F(StaffingTest, WithoutPositionsNothingIsTypedGatheredOrDeleted)
{
    addLevel(1, "Late", "Host", 9);
    db.DeleteRecs("DELETE FROM position");
    openEditor();
    EXPECT_THAT(rowsOf(editor(), "Grid1"), ElementsAre("||"));
    EXPECT_FALSE(find(editor(), "numreq")->isVisible());
    typeKeys("7");

    prompter.expectStart("Staffing requirements", Answer::Yes);
    prompter.expect(
        "Get Staffing Levels collects the number of employees needed for each position and shift. "
        "There are no positions entered.");
    click(editor(), "Command5");
    frame().announce(Change::OpenSchedule);
    click(editor(), "Command4");
    EXPECT_THAT(levels(), ElementsAre("Main|1|Late|Host|9"));
}

TEST_F(StaffingTest, LevelsAreGatheredFromTheWholeWeekOrNotAtAll)
{
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    addWork(ann, 9, "Morning", "Cook");
    addWork(unassignedId, 9, "MORNING", "cook");
    addWork(ann, 15, "Late", "Host");
    addWork(ann, 8, "Late", "Cook");
    addWork(ann, 10, "Gone", "Cook");
    addWork(ann, 10, "Late", "Cook", "Holiday");
    addLevel(4, "Late", "Host", 6);
    addLevel(4, "Late", "Host", 9, "Holiday");
    openEditor();
    options.gs_WeekStartDay = "Monday";
    const auto expectQuestion = [&](Answer answer) {
        prompter.expect("Staffing requirements will be gathered from the week of Monday Mar 09, 2026 to "
                        "Sunday Mar 15, 2026 continue?",
                        answer);
    };

    expectQuestion(Answer::No);
    click(editor(), "Command5");
    refuseWrites("INSERT", "staffing", "NEW.sday = 1");
    expectQuestion(Answer::Yes);
    prompter.expectStart(writeFailed);
    click(editor(), "Command5");
    EXPECT_THAT(levels(), ElementsAre("Holiday|4|Late|Host|9", "Main|4|Late|Host|6"));

    allowWrites();
    expectQuestion(Answer::Yes);
    click(editor(), "Command5");
    EXPECT_THAT(levels(),
                ElementsAre("Holiday|4|Late|Host|9", "Main|1|Late|Host|1", "Main|2|Morning|Cook|2"));
    EXPECT_EQ(rowsOf(editor(), "Grid1").last(), "Late|Host|1");
}

TEST_F(StaffingTest, TheAnalysisSetsLevelsBesideAssignedEntries)
{
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    addLevel(2, "Morning", "Cook", 2);
    addLevel(2, "Morning", "Host", 1);
    addLevel(2, "Late", "Host", std::nullopt);
    addLevel(3, "Late", "Cook", 4);
    addLevel(3, "Late", "Cook", 5, "Holiday");
    addLevel(3, "Late", "Host", 0, "Holiday");
    addWork(ann, 9, "Morning", "Cook");
    addWork(ann, 9, "MORNING", "cook");
    addWork(unassignedId, 9, "Morning", "Host");
    addWork(ann, 9, "Late", "Cook");
    addWork(ann, 9, "Late", "Host", "Holiday");
    start();
    ChildWindow *analysis = open("mnucheckstaffinglevels");
    EXPECT_THAT(rows("SELECT * FROM staffing WHERE numreq = 0"), IsEmpty());
    EXPECT_THAT(rowsOf(analysis, "Bblistview1"),
                ElementsAre("Morning|Cook|2|2", "Morning|Host|1|0", "Late|Cook|0|1", "Late|Host|0|0"));
    const auto mark = [&](int row) {
        const QAbstractItemModel *model = find<QAbstractItemView>(analysis, "Bblistview1")->model();
        return Staffed(model->index(row, 0).data(TableModel::meaningRole).toInt());
    };
    EXPECT_THAT((std::vector{mark(0), mark(1), mark(2)}),
                ElementsAre(Staffed::Exactly, Staffed::Under, Staffed::Over));

    EXPECT_THAT(pdfLines(savedPdf()),
                testing::IsSupersetOf({"Schedule analysis for Monday Mar 09, 2026", "Morning Host 1 0"}));
    trigger("mnuPrintPreview");
    EXPECT_TRUE(frame().IsFormLoaded(Form::printlist));

    choose(analysis, "shiftCombo", "Late");
    pickDate(analysis, "analyzeday", march(10));
    EXPECT_THAT(rowsOf(analysis, "Bblistview1"), ElementsAre("Late|Cook|4|0", "Late|Host|0|0"));
    switchToHoliday();
    EXPECT_EQ(analysis->windowTitle(), "Analyze Staffing Levels - Holiday");
    EXPECT_THAT(rowsOf(analysis, "Bblistview1"), ElementsAre("Late|Cook|5|0", "Late|Host|0|0"));

    db.DeleteRecs("DELETE FROM shift WHERE name = 'Late'");
    prompter.expect("Analyze Staffing Levels examines the number of employees needed for each position and "
                    "shift. There are no shifts.");
    pickDate(analysis, "analyzeday", march(11));
    EXPECT_THAT(rowsOf(analysis, "Bblistview1"), IsEmpty());
}

// A colleague on another computer renames the shift that the analysis is narrowed to, then deletes it.
TEST_F(StaffingTest, TheAnalysisFollowsItsShiftToANewNameAndFindsNoneOnceItIsDeleted)
{
    addLevel(2, "Late", "Cook", 4);
    start();
    ChildWindow *analysis = open("mnucheckstaffinglevels");
    choose(analysis, "shiftCombo", "Late");
    const auto colleague = [&](const QString &step) {
        ComputerProcess other(account.dataFolder());
        ASSERT_EQ(other.run(step).outcome, "done") << step.toStdString();
    };

    colleague("rename-shift Late Evening");
    click(analysis, "analyzebutton");
    EXPECT_EQ(textOf(analysis, "shiftCombo"), "Late");
    EXPECT_THAT(rowsOf(analysis, "Bblistview1"), ElementsAre("Evening|Cook|4|0", "Evening|Host|0|0"));

    colleague("delete-shift Evening");
    prompter.expect("Analyze Staffing Levels examines the number of employees needed for each position and "
                    "shift. There are no shifts.");
    click(analysis, "analyzebutton");
    EXPECT_THAT(rowsOf(analysis, "Bblistview1"), IsEmpty());
}

} // namespace
} // namespace ombrivel
