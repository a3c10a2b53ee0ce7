#include "durability/ComputerProcess.h"
#include "support/Documents.h"
#include "support/WindowTest.h"
#include "widgets/ListView.h"
#include "widgets/TimeEntry.h"

namespace ombrivel {
namespace {

class ConflictFinderTest : public WindowTest
{
protected:
    void openFinder()
    {
        ASSERT_TRUE(start());
        options.gs_WeekStartDay = "Sunday";
        finder = open("mnuChkSchedConflict");
    }

    QStringList listed() { return rowsOf(finder, "ConflictGrid"); }
    QString labels() { return textOf(finder, "Label1") + '|' + textOf(finder, "Label2"); }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
    const qint64 ray = addPerson({.lname = "Ray", .primpos = "Host"});
    ChildWindow *finder = nullptr;
};

TEST_F(ConflictFinderTest, ListsEachBrokenRuleLatestDayFirst)
{
    addLeave(ann, march(9));
    setAvailability(ann, march(9), "YYYYYYYYYYYYYYYYNYYYYYYY");
    addEntry(ann, march(9), "12:00", "17:00");
    addEntry(ann, march(9), "09:00", "13:00");
    addEntry(unassignedId, march(9), "09:00", "13:00");
    addEntry(unassignedId, march(9), "09:00", "13:00");
    addEntry(ray, march(9), "09:00", "13:00");
    addEntry(ray, march(9), "13:00", "17:00");
    addEntry(ray, march(14), "22:00", "06:00");
    addEntry(ray, march(15), "05:00", "09:00");
    openFinder();

    const QStringList monday = {
        "Lee, Ann|Cook|3/9/2026|9:00am|1:00pm|Leave", "Lee, Ann|Cook|3/9/2026|9:00am|1:00pm|Overlaped time",
        "Lee, Ann|Cook|3/9/2026|12:00pm|5:00pm|Leave", "Lee, Ann|Cook|3/9/2026|12:00pm|5:00pm|Availability",
        "Lee, Ann|Cook|3/9/2026|12:00pm|5:00pm|Overlaped time"};
    EXPECT_EQ(listed(), monday);
    click(finder, "weekoption");
    EXPECT_EQ(labels(), "Schedule Conflicts for 3/9/2026|");

    trigger("mnurefresh");
    EXPECT_EQ(labels(), "Schedule Conflicts from 3/8/2026 to 3/14/2026|6 schedule conflicts found");
    EXPECT_EQ(listed(), QStringList{"Ray|Host|3/14/2026|10:00pm|6:00am|Overlaped time"} + monday);

    EXPECT_THAT(pdfText(savedPdf()).toStdString(),
                testing::AllOf(testing::HasSubstr("Schedule Conflicts from 3/8/2026 to 3/14/2026"),
                               testing::HasSubstr("10:00pm")));
}

TEST_F(ConflictFinderTest, OtherSchedulesAreComparedWithTheOpenOneAndTheSnapshotNever)
{
    addEntry(ann, march(9), "09:00", "17:00");
    addEntry(ann, march(9), "10:00", "11:00", {.sname = "Other"});
    openFinder();
    addEntry(ann, march(9), "09:00", "17:00", {.sname = undoScheduleName});
    click(finder, "refreshbutton");
    EXPECT_EQ(textOf(finder, "Label2"), "No schedule conflicts found");
    EXPECT_THAT(listed(), ElementsAre("|||||"));

    options.gb_CheckConflictAllSchedules = true;
    click(finder, "refreshbutton");
    EXPECT_EQ(textOf(finder, "Label2"), "1 schedule conflict found");
    EXPECT_THAT(listed(), ElementsAre("Lee, Ann|Cook|3/9/2026|10:00am|11:00am|Overlaped time"));
}

TEST_F(ConflictFinderTest, ASearchThatDidNotRunIsNotCalledClean)
{
    addLeave(ann, march(9));
    addEntry(ann, march(9), "09:00", "17:00");
    openFinder();
    click(finder, "refreshbutton");

    click(finder, "rangeoption");
    pickDate(finder, "enddate", march(8));
    prompter.expect("The Start Date must be less than the End Date.");
    click(finder, "refreshbutton");
    EXPECT_EQ(labels(), "Schedule Conflicts for 3/9/2026|1 schedule conflict found");

    click(finder, "dayoption");
    breakTable("availability");
    prompter.expectStart(readFailed);
    click(finder, "refreshbutton");
    EXPECT_EQ(textOf(finder, "Label2"), "");
    EXPECT_THAT(listed(), ElementsAre("|||||"));
}

class AvailableFinderTest : public WindowTest
{
protected:
    AvailableFinderTest()
    {
        addPosition("Cook");
        addShift("Night", "21:00", "05:00");
        addPerson({.lname = "Gone", .fname = "Gil", .active = false});
        db.UdateRecs("UPDATE person SET phone = '555-0101' WHERE personid = ?", {ann});
        context.settings.SaveSetting("SBStrtTime", "09:00 AM");
        context.settings.SaveSetting("SBEndTime", "05:00 PM");
    }

    void openFinder()
    {
        ASSERT_TRUE(start());
        finder = open("search");
    }

    QStringList listed() { return rowsOf(finder, "Bblistview1"); }
    TimeEntry *startTime() { return find<TimeEntry>(finder, "TEFrame1"); }
    TimeEntry *endTime() { return find<TimeEntry>(finder, "TEFrame0"); }

    const qint64 cal = addPerson({.lname = "Ray", .fname = "Cal", .primpos = "Host"});
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
    const qint64 bob = addPerson({.lname = "Orr", .fname = "Bob", .primpos = "Cook"});
    ChildWindow *finder = nullptr;
};

TEST_F(AvailableFinderTest, FollowsTheQuickBarThenTheShiftAndTheDay)
{
    addEntry(ann, march(9), "06:00", "16:30");
    addEntry(bob, march(9), "17:00", "21:00");
    addEntry(bob, march(9), "09:00", "17:00", {.sname = "Other"});
    addLeave(cal, march(9), "Sick");
    setAvailability(bob, march(10), "YYYYNYYYYYYYYYYYYYYYYYYY");
    openFinder();
    EXPECT_EQ(finder->windowTitle(), "Find Available Employees - Mon Mar 09, 2026");
    EXPECT_THAT(listed(),
                ElementsAre("Lee, Ann|Cook|Unavailable|555-0101|Yes|10.50 hrs||",
                            "Orr, Bob|Cook|Available|||4.00 hrs||", "Ray, Cal|Host|Unavailable|||||Sick"));

    // By hours, and not by their text; the order outlasts a build.
    find<ListView>(finder, "Bblistview1")->sortBy(-6);
    choose(finder, "shiftCombo", "Night");
    EXPECT_EQ(startTime()->texts(), (TimeEntry::Texts{"9", "00", "PM"}));
    const QStringList atNight = {"Lee, Ann|Cook|Available|555-0101||10.50 hrs||",
                                 "Orr, Bob|Cook|Unavailable|||4.00 hrs|Off|",
                                 "Ray, Cal|Host|Unavailable|||||Sick"};
    EXPECT_EQ(listed(), atNight);
    choose(finder, "PositionCombo", "Cook");
    EXPECT_EQ(listed(), atNight);

    pickDate(finder, "dtdate", march(11));
    EXPECT_EQ(listed().filter("|Available|").size(), 3);
    press(finder, Qt::Key_Escape);
    EXPECT_FALSE(frame().IsFormLoaded(Form::ReportAvailable));
}

// Until the finder reads its list again, the shift chosen from it is the one that it read, whatever the name
// that it or another shift has now.
TEST_F(AvailableFinderTest, AShiftChosenAfterAColleaguesRenameBringsItsOwnTimes)
{
    openFinder();
    {
        ComputerProcess colleague(account.dataFolder());
        for (const char *step : {"rename-shift Night Late", "new-shift Night 23:00 07:00"})
            ASSERT_EQ(colleague.run(step).outcome, "done") << step;
    }
    choose(finder, "shiftCombo", "Night");
    EXPECT_EQ(startTime()->texts(), (TimeEntry::Texts{"9", "00", "PM"}));
    EXPECT_EQ(endTime()->texts(), (TimeEntry::Texts{"5", "00", "AM"}));
}

TEST_F(AvailableFinderTest, ABuildThatStopsLeavesTheOldRowsUnderTheirOwnDay)
{
    addLeave(cal, march(9), "Sick");
    openFinder();
    const QStringList monday = listed();

    startTime()->setTexts({"13", "00", "AM"});
    prompter.expect("Hour value must be between 0 and 12.");
    pickDate(finder, "dtdate", march(10));
    EXPECT_EQ(prompter.last().title, "Find Available Employees");

    startTime()->setTime(at("00:00"));
    endTime()->setTime(at("13:00"));
    prompter.expectStart("Note: 12:00 AM is 12 midnight not 12 noon.", Answer::No);
    click(finder, "refreshbutton");

    endTime()->setTime(at("12:00"));
    breakTable("employeeleave");
    prompter.expectStart(readFailed);
    prompter.expect("An error occurred creating the Daily Employee Status report.");
    click(finder, "refreshbutton");

    EXPECT_EQ(listed(), monday);
    EXPECT_EQ(finder->windowTitle(), "Find Available Employees - Mon Mar 09, 2026");
    EXPECT_THAT(pdfText(savedPdf()).toStdString(),
                testing::HasSubstr("Employee Status - Monday Mar 09, 2026"));
}

} // namespace
} // namespace ombrivel
