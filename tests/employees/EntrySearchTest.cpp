#include "schedulefiles/Undo.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"
#include "support/WindowTest.h"

namespace ombrivel {
namespace {

using testing::StartsWith;

class EntrySearchTest : public WindowTest
{
protected:
    ChildWindow *search(const QString &employee, DateRange days)
    {
        EXPECT_TRUE(start());
        ChildWindow *finder = open("mnuSrchPerson");
        pickDate(finder, "startdate", days.first);
        pickDate(finder, "enddate", days.last);
        choose(finder, "Combo1", employee);
        return finder;
    }

    std::string printed() { return pdfText(savedPdf()).toStdString(); }

    const QString blankRow = "||||||";
    const qint64 ann = addPerson({.lname = "Lee, Jr.", .fname = "Ann", .active = false});
};

TEST_F(EntrySearchTest, FindsTheEmployeesOwnEntriesByTheirStartDayUnderAnyName)
{
    addEntry(ann, march(8), "22:00", "6:00");
    addEntry(ann, march(10), "22:00", "6:00", {.position = "Cook", .shift = "Night", .section = "Grill"});
    addEntry(ann, march(10), "9:00", "12:30");
    addEntry(ann, march(11), "9:00", "17:00");
    FixtureRows(db).UdateRecs("UPDATE sched SET lname = 'Ames'");
    addEntry(addPerson({.lname = "Lee, Jr.", .fname = "Ann"}), march(9), "9:00", "17:00");

    ChildWindow *finder = search("Lee, Jr., Ann", {march(9), march(10)});

    EXPECT_THAT(rowsOf(finder, "Grid1"), ElementsAre("3/10/2026|||09:00 AM|12:30 PM||Main",
                                                     "3/10/2026|Night|Cook|10:00 PM|06:00 AM|Grill|Main"));
}

TEST_F(EntrySearchTest, AllSchedulesIncludeEntriesWithoutOneButNeverTheUndoSnapshot)
{
    addSchedule("Draft");
    addEntry(ann, march(9), "9:00", "10:00");
    addEntry(ann, march(9), "11:00", "12:00", {.sname = "Draft"});
    FixtureRows(db).UdateRecs("UPDATE sched SET sname = NULL WHERE schedid = ?",
                              {addEntry(ann, march(9), "7:00", "8:00")});
    ChildWindow *finder = search("Lee, Jr., Ann", DateRange::oneDay(march(9)));
    SaveUndo(context, DateRange::oneDay(march(9)), "Undo Edit", Snapshot::Copy, "Main");

    choose(finder, "schedulecombo", "Draft");
    trigger("mnurefresh");
    EXPECT_THAT(rowsOf(finder, "Grid1"), ElementsAre("3/9/2026|||11:00 AM|12:00 PM||Draft"));
    EXPECT_TRUE(session.undo);

    choose(finder, "schedulecombo", "All");
    click(finder, "refreshbutton");
    EXPECT_THAT(rowsOf(finder, "Grid1"),
                ElementsAre("3/9/2026|||07:00 AM|08:00 AM||", "3/9/2026|||09:00 AM|10:00 AM||Main",
                            "3/9/2026|||11:00 AM|12:00 PM||Draft"));
    EXPECT_FALSE(session.undo);
}

TEST_F(EntrySearchTest, ThePrintoutNamesTheDatesOfTheSearchShown)
{
    addEntry(ann, march(9), "9:00", "17:00");
    ChildWindow *finder = search("Lee, Jr., Ann", {march(9), march(10)});

    pickDate(finder, "startdate", march(20));
    EXPECT_THAT(printed(),
                StartsWith("Schedule Entries for Lee, Jr., Ann from Mar 09, 2026 to Mar 10, 2026 Day Shift "
                           "Position Start Time End Time Section Schedule 3/9/2026 09:00 AM 05:00 PM Main"));

    prompter.expect("The start date cannot be greater than the end date.");
    click(finder, "refreshbutton");
    EXPECT_THAT(rowsOf(finder, "Grid1"), ElementsAre(blankRow));
}

TEST_F(EntrySearchTest, OpensAfterAFailedReadAndClosesOnEscape)
{
    ASSERT_TRUE(start());
    breakTable("person");
    prompter.expectStart(readFailed);
    prompter.expect("Error occurred searching for employee.");
    ChildWindow *finder = open("mnuSrchPerson");

    click(finder, "refreshbutton");
    EXPECT_THAT(rowsOf(finder, "Grid1"), ElementsAre(blankRow));
    press(find(finder, "Grid1"), Qt::Key_Escape);
    EXPECT_FALSE(frame().IsFormLoaded(Form::queryemployee));
}

} // namespace
} // namespace ombrivel
