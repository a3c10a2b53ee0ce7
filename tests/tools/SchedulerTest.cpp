#include "support/DataTest.h"
#include "support/FixtureRows.h"
#include "tools/AutoSchedule.h"

namespace ombrivel {
namespace {

using Kind = AutoRun::Kind;

constexpr int monday = 2;
constexpr int tuesday = 3;

/// The week runs from Sunday the 8th to Saturday the 14th. Employees are cooks, and so are the open entries.
class SchedulerTest : public DataTest
{
protected:
    SchedulerTest() { options.gs_WeekStartDay = "Sunday"; }

    qint64 cook(const QString &name, double hoursPerWeek = 60)
    {
        return addPerson({.lname = name, .primpos = "Cook", .hoursperweek = hoursPerWeek});
    }

    /// Gives the employee so many hours, ten a day from Wednesday to Saturday.
    void work(qint64 personid, double hours, const QString &sname = "Main")
    {
        for (int day = 11, left = int(hours * 60); left > 0; ++day, left -= 600) {
            const QByteArray end = at("08:00").addSecs(std::min(left, 600) * 60).toString("hh:mm").toLatin1();
            addEntry(personid, march(day), "08:00", end, {.sname = sname});
        }
    }

    void slot(int day, const char *start, const char *end, Entry more = {})
    {
        if (more.position.isNull())
            more.position = "Cook";
        m_slots.push_back(addEntry(unassignedId, march(day), start, end, more));
    }

    /// Runs over `days`, tells who holds each slot ("-" for nobody), and opens the slots again.
    QString outcome(Kind kind = Kind::Fill, DateRange days = {march(8), march(14)})
    {
        RunAutoSchedule(context, {kind, days});
        QStringList names;
        for (const qint64 schedid : m_slots) {
            const Entry entry = readEntry(db, schedid).value();
            names += entry.isUnassigned() ? "-" : entry.lname;
            FixtureRows(db).UdateRecs("UPDATE sched SET personid = -1 WHERE schedid = ?", {schedid});
        }
        return names.join(' ');
    }

private:
    std::vector<qint64> m_slots;
};

TEST_F(SchedulerTest, TheFewestHoursWinAndTiesGoToTheLowerKey)
{
    work(cook("Zoe"), 16);
    work(cook("Max"), 8);
    work(cook("Abe"), 8);
    slot(10, "09:00", "17:00"); // Max before Abe; he now has 16.
    slot(9, "09:00", "13:00");  // Abe, who now has 12.
    slot(8, "09:00", "13:00");  // Abe again.
    slot(8, "14:00", "15:00");  // All have 16, and Zoe has the lowest key.
    slot(9, "10:00", "11:00");  // Max, as Zoe has 17.
    EXPECT_EQ(outcome(), "Max Abe Abe Zoe Max");
}

TEST_F(SchedulerTest, CandidatesAreTheActiveHoldersOfThePosition)
{
    const qint64 gone = addPerson({.lname = "Gone", .primpos = "Cook", .hoursperweek = 40, .active = false});
    addQualification(gone, "Cook", 10);
    addPerson({.lname = "Host", .primpos = "Host", .hoursperweek = 40});
    addQualification(addPerson({.lname = "O'Neil", .primpos = "Host", .hoursperweek = 40}), "COOK", 10);
    addQualification(cook("Lee"), "Cook", 10);
    for (int i = 0; i < 3; ++i)
        slot(9, "09:00", "17:00");
    slot(9, "18:00", "19:00", {.position = "Pilot"});
    EXPECT_EQ(outcome(), "O'Neil Lee - -");
}

TEST_F(SchedulerTest, LeaveAvailabilityAndNightsOutsideTheWeekRuleOut)
{
    const qint64 ann = cook("Ann");
    const qint64 bob = cook("Bob");
    const qint64 cal = cook("Cal");
    work(cook("Dee"), 1);
    addEntry(ann, march(7), "22:00", "06:00");
    addLeave(bob, march(8));
    setAvailability(cal, march(8), "YYYYYNYYYYYYYYYYYYYYYYYY");
    slot(8, "05:00", "09:00");

    addEntry(ann, march(15), "05:00", "09:00");
    addLeave(bob, march(14));
    slot(14, "22:00", "06:00"); // Reaches into Cal's Sunday hour too.
    slot(14, "22:00", "05:00"); // Only touches Ann's entry.
    EXPECT_EQ(outcome(), "Dee Dee Ann");
}

TEST_F(SchedulerTest, HourLimitsLookAtTheWeekBeforeTheEntry)
{
    struct Case
    {
        double asked, worked;
        bool enforce, restrictOvertime, noOvertime;
        const char *end;
        bool placed;
    };
    const Case cases[] = {
        {40, 39.5, true, false, false, "17:00", true}, {40, 40, true, false, false, "17:00", false},
        {0, 0, true, false, false, "17:00", false},    {0, 40, false, false, false, "17:00", true},
        {60, 39.5, true, true, false, "17:00", true},  {60, 40, true, true, false, "17:00", false},
        {60, 32, true, false, true, "17:00", true},    {60, 32, true, false, true, "17:30", false},
    };
    for (const bool wished : {false, true}) {
        for (const Case &each : cases) {
            FixtureRows(db).executeScript("DELETE FROM sched; DELETE FROM person; DELETE FROM desiredshift");
            const qint64 ann = cook("Ann", each.asked);
            work(ann, each.worked);
            if (wished)
                addDesiredShift(ann, monday, "Day", "Cook");
            addEntry(unassignedId, march(9), "09:00", each.end, {.position = "Cook", .shift = "Day"});
            options.gb_AutoEnforceWeeklyHrs = each.enforce;
            options.gb_RestrictOvertime = each.restrictOvertime;
            options.gb_NoOvertime = each.noOvertime;
            EXPECT_EQ(RunAutoSchedule(context, {Kind::Fill, DateRange::oneDay(march(9))}).filled, each.placed)
                << "case " << &each - cases << ", wished " << wished;
        }
    }
}

TEST_F(SchedulerTest, TheDoubleShiftRuleStopsTheChosenOneWithoutTryingTheRunnerUp)
{
    const qint64 ann = cook("Ann");
    const qint64 bob = cook("Bob");
    work(ann, 16);
    const qint64 bobsMorning = addEntry(bob, march(9), "06:00", "07:00");
    slot(9, "12:00", "16:00");
    EXPECT_EQ(outcome(), "Bob");

    // Only the first-fit pass reaches Ann.
    options.gb_AutoAllowDblShifts = false;
    EXPECT_EQ(outcome(), "Ann");

    FixtureRows(db).UdateRecs("UPDATE sched SET endtime = '2026-03-09 06:30:00' WHERE schedid = ?",
                              {bobsMorning});
    EXPECT_EQ(outcome(), "Bob");
}

TEST_F(SchedulerTest, FirstFitStopsAtItsFirstCandidateToo)
{
    options.gb_AutoAllowDblShifts = false;
    addEntry(cook("Ann"), march(9), "06:00", "10:00");
    work(cook("Bob"), 16);
    slot(9, "12:00", "16:00");
    EXPECT_EQ(outcome(), "-");
}

TEST_F(SchedulerTest, SweepsRepeatBeforeDoubleShiftsAreAllowed)
{
    addEntry(cook("Ann"), march(9), "06:00", "10:00");
    work(cook("Bob"), 8);
    slot(9, "12:00", "16:00");  // Waits for the second sweep, in which Ann has more hours than Bob.
    slot(10, "09:00", "17:00"); // Ann.
    EXPECT_EQ(outcome(), "Bob Ann");
}

TEST_F(SchedulerTest, DesiredShiftsComeFirstInTheOrderOfTheirRows)
{
    cook("Ann");
    const qint64 bob = cook("Bob");
    const qint64 hal = addPerson({.lname = "Hal", .primpos = "Host", .hoursperweek = 40});
    const qint64 gone = addPerson({.lname = "Gone", .primpos = "Cook", .hoursperweek = 40, .active = false});
    addDesiredShift(gone, monday, "Early", "Cook");
    addDesiredShift(999, monday, "Early", "Cook");
    addDesiredShift(hal, monday, "Early", "Cook"); // Needs no qualification.
    addDesiredShift(bob, monday, "Early", "");
    addDesiredShift(bob, monday, "Late", "");
    addDesiredShift(hal, tuesday, "early", "Cook"); // Letter case counts here.
    slot(10, "06:00", "12:00", {.shift = "Early"});
    slot(9, "06:00", "12:00", {.shift = "Early"});
    slot(9, "06:00", "12:00", {.shift = "Early"});
    slot(9, "14:00", "20:00", {.shift = "Late"});
    EXPECT_EQ(outcome(), "Ann Hal Bob Bob");

    options.gb_AutoAllowDblShifts = false;
    EXPECT_EQ(outcome(), "Ann Hal Bob Ann");

    options.gb_AutoDesiredShiftsFirst = false;
    EXPECT_EQ(outcome(), "Ann Bob Ann -");
}

TEST_F(SchedulerTest, OtherSchedulesHoursCountByOptionAndPass)
{
    const DateRange day = DateRange::oneDay(march(9));
    const qint64 ann = cook("Ann", 20);
    const qint64 bob = cook("Bob");
    work(ann, 20, "Other");
    work(bob, 8);
    slot(9, "09:00", "17:00");
    EXPECT_EQ(outcome(Kind::Fill, day), "Ann");

    options.gb_CheckConflictAllSchedules = true;
    EXPECT_EQ(outcome(Kind::Fill, day), "Bob");
    EXPECT_EQ(outcome(Kind::Rebuild, day), "Ann");

    // Balancing finds nobody now, and first fit counts the open schedule only.
    addLeave(bob, march(9));
    EXPECT_EQ(outcome(Kind::Fill, day), "Ann");

    addEntry(ann, march(9), "16:00", "18:00", {.sname = "Other"});
    EXPECT_EQ(outcome(Kind::Rebuild, day), "-");
}

TEST_F(SchedulerTest, ADayRunFillsThatDayOfTheOpenScheduleByTheHoursOfItsWeek)
{
    options.gs_WeekStartDay = "Monday";
    addEntry(cook("Ann"), march(15), "09:00", "10:00");
    addEntry(cook("Bob"), march(8), "09:00", "17:00");
    slot(9, "09:00", "17:00");
    slot(10, "09:00", "17:00");
    slot(9, "09:00", "17:00", {.sname = "Other"});
    EXPECT_EQ(outcome(Kind::Fill, DateRange::oneDay(march(9))), "Bob - -");

    openNamed(context, "");
    slot(9, "09:00", "17:00", {.sname = ""});
    EXPECT_EQ(outcome(Kind::Fill, DateRange::oneDay(march(9))), "- - - Ann");
}

} // namespace
} // namespace ombrivel
