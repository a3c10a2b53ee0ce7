#include "core/OpenSchedule.h"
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

    // The shift is renamed: the number typed into its old row is kept nowhere.
    Colleague colleague(context);
    colleague.context.db.UdateRecs("UPDATE shift SET name = 'Early' WHERE name = 'Morning'");
    clickRow(grid(), 3);
    typeKeys("4");
    prompter.expect(levelNotKeptText({"Morning", "Host", 4}));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(levels(), shown);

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

} // namespace
} // namespace ombrivel
