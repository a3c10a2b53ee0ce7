#include "DailyFixture.h"
#include "schedulefiles/Undo.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTest>

namespace ombrivel {
namespace {

using testing::HasSubstr;

QPoint centreOf(const RowGrid *view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

class DailyWindowTest : public DailyFixture
{
protected:
    /// Ann, Bob and Cy work on Monday.
    void startWithThreeEntries()
    {
        addEntry(bob, march(9), "06:00", "14:30", {.shift = "Early", .section = "Bar", .comment = "Keys"});
        addEntry(cy, march(9), "22:00", "06:00");
        addEntry(ann, march(9), "09:00", "17:00");
        ASSERT_TRUE(start());
    }

    void beginDrag(ListRow row, const QPoint &to)
    {
        QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, centreOf(list(), row));
        QTest::mouseMove(list()->viewport(), centreOf(list(), UnassignedRow));
        QTest::mouseMove(list()->viewport(), to);
    }

    QPoint middleOf(const QWidget *target)
    {
        return list()->viewport()->mapFromGlobal(target->mapToGlobal(target->rect().center()));
    }

    void drag(ListRow row, const QWidget *target)
    {
        beginDrag(row, middleOf(target));
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, middleOf(target));
    }

    /// Returns the name of the menu that has popped up.
    static QString rightClick(QWidget *widget, const QPoint &position)
    {
        QTest::mousePress(widget, Qt::RightButton, {}, position);
        QContextMenuEvent request(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
        QApplication::sendEvent(widget, &request);
        QTest::mouseRelease(widget, Qt::RightButton, {}, position);
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return {};
        menu->close();
        return menu->objectName();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        activate(window());
        grid()->setFocus();
        press(grid(), key, modifiers);
    }

    QStringList selectedNames()
    {
        QStringList names;
        for (const QModelIndex &row : grid()->selectionModel()->selectedRows())
            names += row.data().toString();
        names.sort();
        return names;
    }

    QStringList texts(std::initializer_list<const char *> labels)
    {
        QStringList shown;
        for (const char *name : labels)
            shown += textOf(daily(), name);
        return shown;
    }

    QStringList figures() { return texts({"TotalHours", "LaborEstimate"}); }
    QStringList panel()
    {
        return texts(
            {"NumHoursTodayLabel", "NumShiftsLabel", "LeaveLabel", "TotalHoursLabel", "HoursRequestedLabel"});
    }

    /// Which of Edit, Cut, Copy and Delete the grid's pop-up menu offers.
    QString popUpOffer()
    {
        QStringList offered;
        for (const QString item : {"edit", "cut", "copy", "remove"}) {
            if (isEnabled("mnudailygridrightclick" + item))
                offered += item;
        }
        return offered.join(' ');
    }

    void offerEarlierUndo()
    {
        SaveUndo(context, DateRange::oneDay(march(1)), "Earlier", Snapshot::Copy, "Main");
    }
};

TEST_F(DailyWindowTest, ShowsTheDayWithItsFiguresMarksAndPanel)
{
    addEntry(unassignedId, march(9), "10:00", "11:00");
    addEntry(ann, march(14), "09:00", "11:15");
    addEntry(ann, march(15), "09:00", "17:00");
    addLeave(ann, march(9), "Sick");
    setAvailability(bob, march(9), "YYYYYYYYYYYYYYYYNYYYYYYY");
    startWithThreeEntries();

    EXPECT_EQ(daily()->windowTitle(), "Daily Schedule - Monday Mar 09, 2026");
    EXPECT_EQ(daily()->parentWidget()->size(), daily()->parentWidget()->parentWidget()->size());
    EXPECT_THAT(rowsOf(daily(), "Grid1"),
                ElementsAre("**Unassigned**||10:00am|11:00am|||", "Lee, Ann|Cook|9:00am|5:00pm|||",
                            "Orr, Bob|Baker|6:00am|2:30pm|Early|Bar|Keys", "Zed|Cook|10:00pm|6:00am|||"));
    EXPECT_EQ(grid()->model()->index(1, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(128, 0, 0));
    EXPECT_THAT(figures(), ElementsAre("Total Hours: 24.50", "Labor Cost: $80.00"));
    EXPECT_THAT((std::array{mark(UnassignedRow), mark(AnnRow), mark(BobRow), mark(CyRow)}),
                ElementsAre(Mark::None, Mark::OnLeave, Mark::Unavailable, Mark::Scheduled));
    EXPECT_THAT(texts({"TodayLabel", "WeekofLabel"}),
                ElementsAre("Mon Mar 09", "Wk of Sun Mar 08 - Sat Mar 14"));
    EXPECT_THAT(panel(), ElementsAre("Hours scheduled: 1.00", "Number of shifts: 1", "Leave: N/A",
                                     "Total hours this week: 1.00", "Hours requested: N/A"));
    EXPECT_FALSE(isEnabled("mnuEmployeeDelete"));

    clickRow(list(), AnnRow);
    EXPECT_THAT(panel(), ElementsAre("Hours scheduled: 8.00", "Number of shifts: 1", "Leave:  Out, Sick",
                                     "Total hours this week: 10.25", "Hours requested: 37.5"));
    EXPECT_TRUE(isEnabled("mnuEmployeeDelete"));

    db.DeleteRecs("DELETE FROM person WHERE personid = ?", {ann});
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_THAT(panel(), ElementsAre("Hours scheduled: 0", "Number of shifts: 0", "Leave: None scheduled",
                                     "Total hours this week: 10.25", "Hours requested: "));
    EXPECT_THAT(figures(), ElementsAre("Total Hours: 0.00", "Labor Cost: $00.00"));
    EXPECT_EQ(mark(CyRow), Mark::None);
    EXPECT_FALSE(isEnabled("mnudeleteday"));

    options.gb_ShowLaborCostsOnDailyForm = options.gb_ShowTotalHoursOnDailyForm = false;
    frame().announce(Change::DailyFigures);
    EXPECT_THAT(figures(), ElementsAre("", ""));
}

TEST_F(DailyWindowTest, ThePanelOfAPickedEmployeeFollowsAColleaguesRenameOrDelete)
{
    startWithThreeEntries();
    colleagueChanges(Meanwhile::Renamed);
    clickRow(list(), AnnRow);
    EXPECT_EQ(session.openScheduleName(), "Shop");
    EXPECT_THAT(panel(), ElementsAre("Hours scheduled: 8.00", "Number of shifts: 1", "Leave: None scheduled",
                                     "Total hours this week: 8.00", "Hours requested: 37.5"));

    db.DeleteRecs("DELETE FROM schedname WHERE schedname = 'Shop'");
    prompter.expect("The schedule 'Shop' no longer exists. It may have been deleted on another computer.");
    dialogs.expect("Openfrm", [](QDialog *chooser) { chooser->reject(); });
    clickRow(list(), BobRow);
    EXPECT_FALSE(session.hasOpenSchedule());
}

TEST_F(DailyWindowTest, DraggingAnEmployeeOntoTheGridAddsAnEntry)
{
    addEntry(cy, march(9), "09:00", "10:00");
    ASSERT_TRUE(start());
    choose(window(), "shiftCombo", "Night");
    choose(window(), "SectionCombo", "Bar");

    drag(BobRow, find(daily(), "TodayLabel"));
    beginDrag(BobRow, middleOf(grid()));
    press(list(), Qt::Key_Escape);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, middleOf(grid()));
    EXPECT_THAT(namesIn(grid()), ElementsAre("Zed"));

    drag(AnnRow, grid());
    EXPECT_EQ(rowsOf(daily(), "Grid1").value(1), "Lee, Ann|Cook|10:00pm|6:00am|Night|Bar|");
    EXPECT_THAT(selectedNames(), ElementsAre("Lee, Ann"));
    EXPECT_EQ(mark(AnnRow), Mark::Scheduled);
    EXPECT_EQ(panel().front(), "Hours scheduled: 8.00");
    EXPECT_THAT(figures(), ElementsAre("Total Hours: 9.00", "Labor Cost: $80.00"));
    EXPECT_THAT(desktop.played, testing::Contains("hv_shck.wav"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    restart();
    EXPECT_THAT(namesIn(grid()), ElementsAre("Lee, Ann", "Zed"));
}

// The bar keeps what it shows: a drop after a colleague's rename takes the new name, and one after a delete
// stores nothing.
TEST_F(DailyWindowTest, ADropTakesTheBarsItemsAsAColleagueHasLeftThem)
{
    ASSERT_TRUE(start());
    choose(window(), "shiftCombo", "Night");
    choose(window(), "SectionCombo", "Bar");
    Colleague colleague(context);
    colleague.context.db.UdateRecs("UPDATE shift SET name = 'Late' WHERE name = 'Night'");
    colleague.context.db.DeleteRecs("DELETE FROM person WHERE personid = ?", {bob});

    drag(AnnRow, grid());
    EXPECT_EQ(rowsOf(daily(), "Grid1").value(0), "Lee, Ann|Cook|10:00pm|6:00am|Late|Bar|");
    prompter.expect(
        "The employee 'Orr, Bob' no longer exists; it may have been deleted on another computer.");
    drag(BobRow, grid());
    colleague.context.db.DeleteRecs("DELETE FROM section WHERE name = 'Bar'");
    clickRow(list(), UnassignedRow);
    prompter.expect("The section 'Bar' no longer exists; it may have been deleted on another computer.");
    click(daily(), "addfromlv");
    EXPECT_THAT(rows("SELECT lname, shift, section FROM sched"), ElementsAre("Lee|Late|Bar"));
}

TEST_F(DailyWindowTest, AddTakesTheHighlightedEmployeeWhateverWasOpenedElsewhere)
{
    ASSERT_TRUE(start());
    click(daily(), "addfromlv");
    EXPECT_TRUE(isEnabled("mnudelete"));

    EXPECT_EQ(rightClick(list()->viewport(), centreOf(list(), BobRow)), "mnudailygridlistviewrightclick");
    EXPECT_EQ(session.gi_CurrentPersonId, bob);
    session.gi_CurrentPersonId = ann;
    QHeaderView *headings = list()->horizontalHeader();
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, {headings->sectionPosition(1) + 20, 5});
    EXPECT_THAT(namesIn(list()), ElementsAre("**Unassigned**", "Orr, Bob", "Zed", "Lee, Ann"));
    EXPECT_EQ(session.gi_CurrentPersonId, ann);
    trigger("mnuaddtoschedulelistview");
    EXPECT_THAT(namesIn(grid()), ElementsAre("**Unassigned**", "Orr, Bob"));

    type(startTime(), "TETxtHr", "");
    prompter.expect("Please enter a valid start time.");
    trigger("mnuaddtoschedulelistview");
}

TEST_F(DailyWindowTest, KeysAndPointerSelectWholeEntriesOnly)
{
    startWithThreeEntries();
    clickRow(grid(), 1, {}, 3);
    for (const Qt::Key idle : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Z})
        key(idle);
    EXPECT_THAT(selectedNames(), ElementsAre("Orr, Bob"));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_THAT(selectedNames(), ElementsAre("Zed"));

    clickRow(grid(), 1, Qt::ShiftModifier);
    EXPECT_EQ(rightClick(grid()->viewport(), centreOf(grid(), 2)), "mnudailgridrightclick");
    EXPECT_EQ(popUpOffer(), "cut copy remove");
    rightClick(grid()->horizontalHeader()->viewport(), {20, 5});
    EXPECT_EQ(popUpOffer(), "");
    rightClick(grid()->viewport(), grid()->viewport()->rect().center());
    EXPECT_EQ(popUpOffer(), "");
    EXPECT_THAT(selectedNames(), ElementsAre("Orr, Bob", "Zed"));
    prompter.expect("Please select a single shedule entry to edit.");
    trigger("edit");

    rightClick(grid()->viewport(), centreOf(grid(), 0));
    EXPECT_EQ(popUpOffer(), "edit cut copy remove");
    clickRow(grid(), 0, Qt::ControlModifier);
    EXPECT_THAT(selectedNames(), ElementsAre("Lee, Ann"));
}

TEST_F(DailyWindowTest, EditingRewritesTheRowInItsPlace)
{
    startWithThreeEntries();
    dialogs.expect("dailyadd", [](QDialog *dialog) {
        clickRow(find<RowGrid>(dialog, "EmplBBlist"), UnassignedRow);
        press(dialog, Qt::Key_Return);
    });
    doubleClickRow(grid(), 1);
    EXPECT_THAT(namesIn(grid()), ElementsAre("Lee, Ann", "**Unassigned**", "Zed"));
    EXPECT_THAT(selectedNames(), ElementsAre("**Unassigned**"));
    EXPECT_EQ(mark(BobRow), Mark::None);
    EXPECT_EQ(figures().front(), "Total Hours: 16.00");

    // Opening an entry by the button keeps the undo; opening it by the menu does not.
    dialogs.expect("dailyadd", &QDialog::reject);
    click(daily(), "Command2");
    EXPECT_TRUE(session.undo);
    dialogs.expect("dailyadd", &QDialog::reject);
    trigger("mnuScheduleEdit");
    EXPECT_FALSE(session.undo);
}

TEST_F(DailyWindowTest, DeletingRemovesRowsInPlaceAndCanBeUndone)
{
    addEntry(ann, march(9), "18:00", "19:00");
    setAvailability(bob, march(9), "YYYYYYYYYYYYYYYYNYYYYYYY");
    startWithThreeEntries();
    clickRow(list(), AnnRow);
    clickRow(grid(), 2);
    clickRow(grid(), 1, Qt::ShiftModifier);

    prompter.expect("Are you sure you want to delete the selected schedule entries?", Answer::Yes);
    key(Qt::Key_Delete);
    EXPECT_THAT(namesIn(grid()), ElementsAre("Lee, Ann", "Zed"));
    EXPECT_THAT(selectedNames(), ElementsAre("Zed"));
    EXPECT_EQ(mark(AnnRow), Mark::Scheduled);
    EXPECT_EQ(mark(BobRow), Mark::Unavailable);
    EXPECT_EQ(panel().front(), "Hours scheduled: 8.00");
    EXPECT_EQ(figures().front(), "Total Hours: 16.00");
    trigger("mnuEditUndo");
    EXPECT_EQ(grid()->rowCount(), 4);

    refuseWrites("DELETE", "sched", "OLD.sname = 'Main'");
    prompter.expect("Delete schedule entry for Lee, Ann. Start Time - 9:00am ?", Answer::Yes);
    prompter.expectStart(writeFailed);
    trigger("delete");
    EXPECT_EQ(grid()->rowCount(), 4);
    allowWrites();

    trigger("mnudailygridrightclickselectall");
    prompter.expectStart("Are you sure", Answer::Yes).meanwhile([this] {
        Colleague colleague(context);
        FixtureRows(colleague.context.db).DeleteRecs("DELETE FROM sched WHERE personid = ?", {bob});
    });
    trigger("mnudelete");
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_FALSE(isEnabled("mnudelete") || isEnabled("mnudeleteday") || isEnabled("mnuScheduleEdit"));
    prompter.expect("There are no schedule items to edit.");
    click(daily(), "Command2");
}

TEST_F(DailyWindowTest, RefreshFollowsAColleaguesRenameAndLeadsToTheChooserAfterADelete)
{
    startWithThreeEntries();
    const QStringList shown = rowsOf(daily(), "Grid1");
    colleagueChanges(Meanwhile::Renamed);
    click(daily(), "Command4");
    EXPECT_EQ(rowsOf(daily(), "Grid1"), shown);
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Shop");

    db.UdateRecs("UPDATE schedname SET schedname = 'Main' WHERE schedname = 'Shop'");
    FixtureRows(db).UdateRecs("UPDATE sched SET sname = 'Main' WHERE sname = 'Shop'");
    colleagueChanges(Meanwhile::Deleted);
    prompter.expect("The schedule 'Shop' no longer exists. It may have been deleted on another computer.");
    dialogs.expect("Openfrm", [](QDialog *dialog) { dialog->reject(); });
    click(daily(), "Command4");
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_FALSE(session.hasOpenSchedule());
}

TEST_F(DailyWindowTest, TheClipboardWorksByKeyAndPopUpAndOutlivesTheProgram)
{
    startWithThreeEntries();
    EXPECT_FALSE(isEnabled("mnudailygridrightclickpaste"));
    key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_THAT(namesIn(grid()), ElementsAre("Orr, Bob", "Zed"));
    EXPECT_EQ(textOf(daily(), "LaborEstimate"), "Labor Cost: $00.00");
    trigger("mnuEditUndo");
    EXPECT_EQ(grid()->rowCount(), 3);

    key(Qt::Key_Left, Qt::AltModifier);
    trigger("mnudailygridrightclickpaste");
    EXPECT_THAT(namesIn(grid()), ElementsAre("Lee, Ann"));
    trigger("mnudailygridrightclickcut");
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_FALSE(session.undo);

    key(Qt::Key_Right, Qt::AltModifier);
    key(Qt::Key_Down);
    key(Qt::Key_C, Qt::ControlModifier);
    restart();
    click(window(), "weekplus");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_THAT(rowsOf(daily(), "Grid1"), ElementsAre("Orr, Bob|Baker|6:00am|2:30pm|Early|Bar|Keys"));
}

TEST_F(DailyWindowTest, AUserWithoutRightsChangesNothingByAnyRoute)
{
    becomeUser({});
    startWithThreeEntries();
    offerEarlierUndo();
    const QStringList before = allRows();
    EXPECT_FALSE(find(daily(), "LaborEstimate")->isVisible());

    const std::function<void()> routes[] = {
        [&] { drag(UnassignedRow, grid()); },
        [&] { click(daily(), "addfromlv"); },
        [&] { doubleClickRow(grid(), 0); },
        [&] { trigger("mnuScheduleEdit"); },
        [&] { trigger("delete"); },
        [&] { key(Qt::Key_Delete); },
        [&] { key(Qt::Key_X, Qt::ControlModifier); },
        [&] { key(Qt::Key_C, Qt::ControlModifier); },
        [&] { key(Qt::Key_V, Qt::ControlModifier); },
    };
    for (const auto &route : routes) {
        prompter.expect(noPermission);
        route();
    }
    prompter.expectStart("You do not have permissions to view employee information.");
    doubleClickRow(list(), AnnRow);

    rightClick(grid()->viewport(), centreOf(grid(), 0));
    EXPECT_EQ(popUpOffer(), "");
    EXPECT_FALSE(isEnabled("mnudelete") || isEnabled("mnuEmployeeEdit") || isEnabled("mnuEmployeeDelete"));
    EXPECT_EQ(allRows(), before);
    EXPECT_TRUE(session.undo);
}

TEST_F(DailyWindowTest, TheSortOrderShowsInBothMenusAndIsKept)
{
    startWithThreeEntries();
    trigger("mnudailyflexsortstarttime");
    EXPECT_THAT(namesIn(grid()), ElementsAre("Orr, Bob", "Lee, Ann", "Zed"));
    EXPECT_TRUE(find<QAction>(window(), "mnusortdailystarttime")->isChecked());
    trigger("mnusortdailyshift");
    restart();
    EXPECT_THAT(namesIn(grid()), ElementsAre("Lee, Ann", "Zed", "Orr, Bob"));
    EXPECT_TRUE(find<QAction>(window(), "mnudailyflexsortshift")->isChecked());
}

TEST_F(DailyWindowTest, EachRouteToTheEditorOpensTheHighlightedEmployee)
{
    ASSERT_TRUE(start());
    const auto renameBob = [this](const QString &lname) {
        dialogs.expect("EditStaff", [this, lname](QDialog *dialog) {
            EXPECT_EQ(session.gi_CurrentPersonId, bob);
            dialog->reject();
            db.UdateRecs("UPDATE person SET lname = ? WHERE personid = ?", {lname, bob});
            session.gb_EmployeesChanged = true;
        });
    };
    doubleClickRow(list(), UnassignedRow);
    renameBob("Abel");
    doubleClickRow(list(), BobRow);
    EXPECT_EQ(list()->text(list()->currentRow(), 0), "Abel, Bob");

    session.gi_CurrentPersonId = ann;
    renameBob("Zorn");
    trigger("mnudailygridlistviewedit");
    EXPECT_EQ(list()->text(list()->currentRow(), 0), "Zorn, Bob");

    session.gi_CurrentPersonId = ann;
    renameBob("Orr");
    trigger("mnuEmployeeEdit");
}

TEST_F(DailyWindowTest, WelcomesOnceInTheFirstRun)
{
    db.DeleteRecs("DELETE FROM options WHERE optionname = 'nrun'");
    dialogs.expect("firstrun", &QDialog::accept);
    ASSERT_TRUE(start());
    daily()->closeWindow();
    trigger("mnudailyschedule");
    restart();
}

TEST_F(DailyWindowTest, Ctrl6OpensTheDataFolderDialog)
{
    ASSERT_TRUE(start());
    dialogs.expect("SetDataLocation", &QDialog::reject);
    key(Qt::Key_6, Qt::ControlModifier);
}

TEST_F(DailyWindowTest, DeletingAnEmployeeKeepsTheEntries)
{
    startWithThreeEntries();
    clickRow(list(), AnnRow);
    prompter.expect("Are you sure you want to delete Ann Lee ?", Answer::Yes);
    trigger("mnuEmployeeDelete");
    EXPECT_THAT(namesIn(list()), ElementsAre("**Unassigned**", "Orr, Bob", "Zed"));
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(list()->currentRow(), UnassignedRow);
    trigger("mnudailygridlistviewdeleteemployee");
    trigger("mnudailygridlistviewedit");
}

TEST_F(DailyWindowTest, BehindAnotherWindowItTakesNoCommandsButFollowsChanges)
{
    startWithThreeEntries();
    ChildWindow *week = open("mnuweekly");
    EXPECT_FALSE(isEnabled("mnudelete"));
    trigger("delete");
    trigger("mnudailyschedule");
    EXPECT_EQ(frame().activeChild(), week);

    addEntry(ann, march(9), "18:00", "19:00");
    frame().refreshAfterEntriesChanged();
    EXPECT_EQ(figures().back(), "Labor Cost: $90.00");

    addPerson({.lname = "New"});
    session.gb_EmployeesChanged = true;
    week->closeWindow();
    EXPECT_TRUE(namesIn(list()).contains("New"));
    EXPECT_TRUE(isEnabled("mnudelete"));

    key(Qt::Key_Escape);
    EXPECT_FALSE(frame().IsFormLoaded(Form::dailyflexgrid) || isEnabled("mnudelete"));
    trigger("edit");
    trigger("mnudailyschedule");
    EXPECT_EQ(grid()->rowCount(), 4);
}

TEST_F(DailyWindowTest, ADayThatCannotBeReadShowsNoOtherDaysEntries)
{
    startWithThreeEntries();
    breakTable("sched");
    prompter.expectStart(readFailed);
    prompter.expect("Error occurred while updating daily schedule.");
    click(window(), "dayPlus");
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_THAT(figures(), ElementsAre("", ""));
}

TEST_F(DailyWindowTest, TheButtonsPrintTheGridAndTheMenuPrintsTheDay)
{
    startWithThreeEntries();
    const QString pdf = account.path("day.pdf");
    desktop.printInto(pdf);
    click(daily(), "printbutton");
    EXPECT_THAT(pdfText(pdf).toStdString(), HasSubstr("Daiy Schedule for 3/9/2026"));
    EXPECT_THAT(pdfText(pdf).toStdString(), HasSubstr("Orr, Bob Baker 6:00am 2:30pm Early Bar Keys"));

    desktop.paths = {account.path("day.rtf")};
    trigger("mnuExportReportRtf");
    EXPECT_THAT(rtfText(account.path("day.rtf")).toStdString(), HasSubstr("Orr, Bob"));

    click(daily(), "PreviewButton");
    EXPECT_EQ(frame().activeChild(), child(Form::printlist));
}

} // namespace
} // namespace ombrivel
