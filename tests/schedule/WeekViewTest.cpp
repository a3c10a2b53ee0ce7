#include "schedule/ui/WeekView.h"

#include "durability/ComputerProcess.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"
#include "support/WindowTest.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace ombrivel {
namespace {

using testing::HasSubstr;

class WeekViewTest : public WindowTest
{
protected:
    ChildWindow *openWeek()
    {
        EXPECT_TRUE(start());
        return open("mnuweekly");
    }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 namesake = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 cher = addPerson({.lname = "Cher"});
};

TEST_F(WeekViewTest, ShowsEachActiveEmployeesEntriesByDayWhateverNameTheyWereStoredUnder)
{
    addEntry(ann, march(9), "13:00", "17:30", {.lname = "Maiden", .shift = "Late"});
    addEntry(ann, march(9), "08:00", "12:00");
    addEntry(namesake, march(14), "22:00", "06:00", {.shift = "Night"});
    addEntry(namesake, march(15), "09:00", "10:00");
    addEntry(cher, march(10), "09:00", "10:00", {.sname = "Other"});
    addEntry(unassignedId, march(10), "09:00", "10:00");
    addEntry(addPerson({.lname = "Gone", .active = false}), march(10), "09:00", "10:00");
    ChildWindow *week = openWeek();

    EXPECT_THAT(rowsOf(week, "Grid1"),
                ElementsAre("Cher||||||||", "Lee, Ann|8.5||\n08:00 AM-12:00 PM\nLate\n01:00 PM-05:30 PM|||||",
                            "Lee, Ann|8|||||||Night\n10:00 PM-06:00 AM"));
    const auto *grid = find<QTableView>(week, "Grid1");
    EXPECT_GE(grid->rowHeight(1), 4 * grid->fontMetrics().height());

    const auto firstDay = [&] { return grid->model()->headerData(2, Qt::Horizontal).toString(); };
    options.gs_WeekStartDay = "Monday";
    frame().datechange(march(8));
    trigger("mnurefresh");
    EXPECT_EQ(firstDay(), "Sun Mar, 08");
    click(week, "refreshbutton");
    EXPECT_EQ(firstDay(), "Mon Mar, 02");
}

// The window's Refresh reads under the name that a colleague gave the open schedule.
TEST_F(WeekViewTest, ARefreshAfterAColleaguesRenameShowsTheEntriesUnderTheNewName)
{
    ChildWindow *week = openWeek();
    const QString nobody = "Lee, Ann||||||||";
    EXPECT_THAT(rowsOf(week, "Grid1"), ElementsAre("Cher||||||||", nobody, nobody));
    addEntry(cher, march(10), "09:00", "10:00");
    colleagueChanges(Meanwhile::Renamed);
    click(week, "refreshbutton");
    EXPECT_THAT(rowsOf(week, "Grid1"), ElementsAre("Cher|1|||\n09:00 AM-10:00 AM||||", nobody, nobody));
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Shop");

    db.UdateRecs("UPDATE schedname SET schedname = 'Spring'");
    FixtureRows(db).UdateRecs("UPDATE sched SET sname = 'Spring', strttime = '2026-03-10 08:00:00'");
    click(week, "refreshbutton");
    EXPECT_THAT(rowsOf(week, "Grid1"), ElementsAre("Cher|2|||\n08:00 AM-10:00 AM||||", nobody, nobody));
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Spring");
}

TEST_F(WeekViewTest, FiltersNarrowTheEntriesButNotTheHours)
{
    addShift("Day", "08:00", "12:00");
    addEntry(ann, march(8), "08:00", "12:00", {.shift = "Day"});
    addEntry(ann, march(9), "18:00", "20:00");
    addEntry(namesake, march(9), "18:00", "21:00");
    ChildWindow *week = openWeek();

    choose(week, "shiftCombo", "Day");
    EXPECT_THAT(rowsOf(week, "Grid1"),
                ElementsAre("Cher||||||||", "Lee, Ann|6|Day\n08:00 AM-12:00 PM||||||", "Lee, Ann||||||||"));

    choose(week, "shiftCombo", "All");
    auto *employees = find<QComboBox>(week, "employeeCombo");
    employees->setCurrentIndex(employees->findData(namesake));
    click(week, "hourscheck");
    const QStringList secondAnn = {"Lee, Ann|3||\n06:00 PM-09:00 PM|||||"};
    EXPECT_EQ(rowsOf(week, "Grid1"), secondAnn);

    employees->setEditText("Nobody");
    prompter.expect("Error loading weekly/hour gridd");
    click(week, "refreshbutton");
    EXPECT_EQ(rowsOf(week, "Grid1"), secondAnn);
}

// A colleague on another computer renames the shift that the week is narrowed to, gives its old name to a
// new shift, then deletes it. The box shows the name it read; Refresh follows the shift by key, and after
// the delete keeps the name that its entries kept.
TEST_F(WeekViewTest, TheShiftChosenIsFollowedToItsNewNameAndNotToANamesake)
{
    addShift("Day", "08:00", "12:00");
    addShift("Late", "16:00", "23:00");
    addEntry(ann, march(9), "16:00", "23:00", {.shift = "Late"});
    addEntry(cher, march(10), "08:00", "12:00", {.shift = "Day"});
    ChildWindow *week = openWeek();
    choose(week, "shiftCombo", "Late");
    const auto colleague = [&](const QString &step) {
        ComputerProcess other(account.dataFolder());
        ASSERT_EQ(other.run(step).outcome, "done") << step.toStdString();
    };
    const auto refreshed = [&] {
        click(week, "refreshbutton");
        EXPECT_EQ(textOf(week, "shiftCombo"), "Late");
        return rowsOf(week, "Grid1");
    };

    const QStringList annsEntryAlone = {"Cher||||||||", "Lee, Ann|7||Evening\n04:00 PM-11:00 PM|||||",
                                        "Lee, Ann||||||||"};
    colleague("rename-shift Late Evening");
    EXPECT_EQ(refreshed(), annsEntryAlone);
    colleague("new-shift Late 17:00 23:00");
    addEntry(cher, march(11), "17:00", "23:00", {.shift = "Late"});
    EXPECT_EQ(refreshed(), annsEntryAlone);
    colleague("delete-shift Evening");
    EXPECT_EQ(refreshed(), annsEntryAlone);
}

TEST_F(WeekViewTest, TheEmployeeBoxLeavesOutWhoeverLacksANameButTheGridShowsThem)
{
    db.UdateRecs("UPDATE person SET fname = NULL WHERE personid = ?", {cher});
    addEntry(cher, march(9), "09:00", "10:00");
    ChildWindow *week = openWeek();

    EXPECT_THAT(itemsOf(week, "employeeCombo"), ElementsAre("All", "Lee, Ann", "Lee, Ann"));
    EXPECT_THAT(rowsOf(week, "Grid1"),
                ElementsAre("Cher|1||\n09:00 AM-10:00 AM|||||", "Lee, Ann||||||||", "Lee, Ann||||||||"));
}

/// The cells as the style paints them, one text at a time.
class StyleCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
        option->features.setFlag(QStyleOptionViewItem::WrapText, index.column() == 0);
    }
};

TEST_F(WeekViewTest, TheGridLooksAsTheStylePaintsEachCellAfterEveryChange)
{
    addEntry(ann, march(9), "08:00", "12:00", {.shift = "Day"});
    addEntry(ann, march(9), "13:00", "17:30", {.shift = "Day"});
    addEntry(namesake, march(9), "08:00", "12:00", {.shift = "Day"});
    addEntry(namesake, march(10), "09:00", "10:00",
             {.shift = "A shift whose name is far too long for its cell"});
    addEntry(cher, march(11), "22:00", "06:00");
    ChildWindow *week = openWeek();
    auto *grid = find<QTableView>(week, "Grid1");
    QAbstractItemDelegate *cells = grid->itemDelegate();
    StyleCells style;
    const auto compare = [&](const char *state) {
        SCOPED_TRACE(state);
        const QImage painted = grid->viewport()->grab().toImage();
        grid->setItemDelegate(&style);
        const QImage expected = grid->viewport()->grab().toImage();
        grid->setItemDelegate(cells);
        EXPECT_EQ(painted, expected);
    };

    compare("opened");
    grid->setCurrentIndex(grid->model()->index(1, 2));
    compare("a row selected, a cell with the focus");
    grid->clearSelection();
    week->resize(week->width() * 3 / 4, week->height());
    compare("narrowed");
    FixtureRows(db).UdateRecs("UPDATE sched SET shift = 'Night' WHERE personid = ?", {cher});
    addEntry(cher, march(11), "07:00", "08:00");
    FixtureRows(db).UdateRecs("DELETE FROM sched WHERE personid = ? AND strttime LIKE '%13:00%'", {ann});
    click(week, "refreshbutton");
    compare("a colleague's change");
    EXPECT_EQ(rowsOf(week, "Grid1").at(0), "Cher|9||||\n07:00 AM-08:00 AM\nNight\n10:00 PM-06:00 AM|||");
    // The rows are as high as their entries need, and the table scrolls over all of them.
    EXPECT_GT(grid->rowHeight(0), grid->rowHeight(1));
    EXPECT_EQ(grid->rowHeight(1), grid->rowHeight(2));
    grid->resize(grid->width(), grid->rowHeight(0));
    EXPECT_EQ(grid->verticalScrollBar()->maximum(),
              grid->verticalHeader()->length() - grid->viewport()->height());
}

TEST_F(WeekViewTest, FailedReadsAreReportedAndTheWindowStays)
{
    ChildWindow *week = openWeek();
    breakTable("person");
    prompter.expectStart(readFailed);
    prompter.expect("Error loading weekly/hour gridd");
    click(week, "refreshbutton");
    EXPECT_EQ(rowsOf(week, "Grid1").size(), 3);

    click(week, "closebutton");
    prompter.expectStart(readFailed);
    prompter.expect("Error loading Weekly Schedule. Form Load");
    EXPECT_THAT(rowsOf(open("mnuweekly"), "Grid1"), IsEmpty());
}

TEST_F(WeekViewTest, PrintGoesToTheWeeklyReportAndShowHoursOnlySwitchesItsTotalsOn)
{
    EXPECT_EQ(openWeek()->abilities(), ChildWindow::Print);

    std::vector<bool> printedWithHours;
    WeekView week(frame(),
                  [&](const PrintTarget &) { printedWithHours.push_back(options.gb_RepWeekEmpTotalHrs); });
    week.load();
    week.show();
    for (int print = 0; print < 3; ++print) {
        click(&week, "printbutton");
        click(&week, "hourscheck");
    }
    EXPECT_THAT(printedWithHours, ElementsAre(false, true, true));
}

TEST_F(WeekViewTest, EachPrintIsOfTheWeekShownAtThatMoment)
{
    addEntry(ann, march(9), "08:00", "12:00");
    addEntry(ann, march(16), "13:00", "17:00");
    openWeek();
    const QString pdf = account.path("week.pdf");
    desktop.printInto(pdf);

    trigger("mnuprintreport");
    EXPECT_THAT(pdfText(pdf).toStdString(), HasSubstr("Main - 3/8/2026 to 3/14/2026"));
    EXPECT_THAT(pdfText(pdf).toStdString(), HasSubstr("Lee, Ann 8:00am-12:00pm"));

    frame().datechange(march(16));
    trigger("mnuprintreport");
    EXPECT_THAT(pdfText(pdf).toStdString(), HasSubstr("Main - 3/15/2026 to 3/21/2026"));
    EXPECT_THAT(pdfText(pdf).toStdString(), HasSubstr("Lee, Ann 1:00pm-5:00pm"));
}

} // namespace
} // namespace ombrivel
