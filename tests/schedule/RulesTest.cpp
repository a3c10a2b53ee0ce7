#include "schedule/Rules.h"

#include "schedule/EmployeeMarks.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

TimeSpan span(int day, const char *start, const char *end)
{
    return TimeSpan::onDay(march(day), at(start), at(end));
}

class RulesTest : public DataTest
{
protected:
    Rules rulesFor(int day) { return {context, DateRange::oneDay(march(day))}; }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 bob = addPerson({.lname = "Orr", .fname = "Bob"});
};

TEST_F(RulesTest, SpansCollideOnTheSameDayAndAcrossMidnight)
{
    addEntry(ann, march(8), "22:00", "06:00");
    addEntry(ann, march(9), "09:00", "17:00");
    addEntry(ann, march(10), "01:00", "05:00");
    addEntry(bob, march(9), "17:00", "21:00");
    FixtureRows(db).InsertRecs("INSERT INTO sched (personid, sday, endtime, sname) VALUES (?, ?, ?, 'Main')",
                               {ann, march(9), WallTime(march(9), at("23:00"))});

    const struct
    {
        const char *start, *end;
        Collision expected;
    } cases[] = {
        {"17:00", "21:00", Collision::None},
        {"06:00", "09:00", Collision::None},
        {"17:00", "01:00", Collision::None},
        {"18:00", "18:00", Collision::None},
        {"16:59", "21:00", Collision::SameDay},
        {"09:00", "17:00", Collision::SameDay},
        {"08:00", "18:00", Collision::SameDay},
        {"10:00", "11:00", Collision::SameDay},
        {"17:00", "17:00", Collision::SameDay},
        {"05:00", "09:01", Collision::SameDay},
        {"05:00", "09:00", Collision::PreviousDay},
        {"22:00", "01:01", Collision::EndsInNextDayEntry},
        {"22:00", "05:00", Collision::CoversNextDayEntry},
    };
    for (const Bookings &bookings : {rulesFor(9).bookings, Bookings(context, {march(9), march(9)}, ann)}) {
        for (const auto &[start, end, expected] : cases)
            EXPECT_EQ(bookings.collision(ann, march(9), span(9, start, end)), expected)
                << start << '-' << end;
        EXPECT_FALSE(bookings.IsScheduledAt(ann, march(9), {{}, {march(9), at("12:00")}}));
    }
}

TEST_F(RulesTest, OtherSchedulesCountByOptionOnTheSameDayOnlyAndTheSnapshotNever)
{
    addEntry(ann, march(8), "22:00", "06:00", {.sname = "Other"});
    addEntry(ann, march(9), "09:00", "12:00", {.sname = "Other"});
    addEntry(ann, march(9), "13:00", "15:00", {.sname = undoScheduleName});
    addEntry(ann, march(9), "20:00", "21:00", {.sname = "MAIN"});
    const TimeSpan morning = span(9, "10:00", "11:00");
    const DateRange monday = DateRange::oneDay(march(9));

    EXPECT_FALSE(rulesFor(9).bookings.IsScheduledAt(ann, march(9), morning));
    EXPECT_EQ(rulesFor(9).bookings.minutesScheduled(ann, monday), 60);

    options.gb_CheckConflictAllSchedules = true;
    const Bookings all(context, monday, ann);
    EXPECT_TRUE(all.IsScheduledAt(ann, march(9), morning));
    EXPECT_FALSE(all.IsScheduledAt(ann, march(9), span(9, "05:00", "07:00")));
    EXPECT_FALSE(all.IsScheduledAt(ann, march(9), span(9, "13:00", "15:00")));
    EXPECT_FALSE(all.HasConflictExcept(0, ann, march(9), morning));
    EXPECT_FALSE(all.CheckPasteConflict(ann, march(9), morning));
    EXPECT_EQ(all.minutesScheduled(ann, monday), 240);
    EXPECT_EQ(all.minutesScheduled(ann, monday, Reach::OpenSchedule), 60);
}

TEST_F(RulesTest, AnEntryConflictsWithItsTwinButNotWithItselfAndFollowsChangesInMemory)
{
    const Entry stored = *readEntry(db, addEntry(ann, march(9), "09:00", "17:00"));
    Entry twin = stored;
    twin.schedid = 99;
    Bookings bookings = rulesFor(9).bookings;
    const auto conflicts = [&] {
        return bookings.HasConflictExcept(stored.schedid, ann, march(9), stored.span());
    };

    EXPECT_FALSE(conflicts());
    bookings.add(twin);
    EXPECT_TRUE(conflicts());
    bookings.remove(twin);
    EXPECT_FALSE(conflicts());
    EXPECT_EQ(bookings.entryCount(ann, march(9)), 1);
}

TEST_F(RulesTest, APastedSpanIsMovedToItsDayAndTestedAcrossMidnight)
{
    addEntry(ann, march(12), "20:00", "04:00");
    addEntry(ann, march(13), "12:00", "12:00");
    addEntry(ann, march(14), "05:00", "13:00");
    const Bookings bookings = rulesFor(13).bookings;

    EXPECT_TRUE(bookings.CheckPasteConflict(ann, march(13), span(9, "22:00", "06:00")));
    EXPECT_FALSE(bookings.CheckPasteConflict(ann, march(13), span(9, "22:00", "05:00")));
    EXPECT_TRUE(bookings.CheckPasteConflict(ann, march(13), span(20, "03:00", "08:00")));
    EXPECT_TRUE(bookings.CheckPasteConflict(ann, march(13), span(9, "12:00", "14:00")));
}

TEST_F(RulesTest, HoursCountForTheStartDayInTheWeekThatThePreferenceNames)
{
    addEntry(ann, march(7), "22:00", "06:00"); // Clocks go forward in this night.
    addEntry(ann, march(8), "09:00", "16:30");
    addEntry(ann, march(9), "09:00", "10:00");
    const auto weekHours = [&](qint64 personid) {
        return Bookings(context, context.weekOf(march(8))).GetWeekHours(personid, march(8)).toDouble();
    };

    EXPECT_EQ(weekHours(ann), 8.5);
    EXPECT_EQ(weekHours(bob), 0);
    options.gs_WeekStartDay = "Monday";
    EXPECT_EQ(weekHours(ann), 15.5);
}

TEST_F(RulesTest, AvailabilityTestsEveryHourThatASpanTouches)
{
    setAvailability(ann, march(14), "YYYYYYYYYNNNNNNNNYYnYYYY");
    setAvailability(ann, march(15), "YYN");
    setAvailability(bob, march(14), "YYYYYYYYYYYYYYYYYYYYYYYN");

    const struct
    {
        qint64 personid;
        const char *start, *end;
        bool available;
    } cases[] = {
        {ann, "08:00", "09:00", true},  {ann, "08:00", "09:30", false}, {ann, "17:00", "20:00", true},
        {ann, "16:30", "18:00", false}, {ann, "22:00", "02:00", true},  {ann, "22:00", "02:30", false},
        {ann, "20:00", "00:00", true},  {ann, "10:30", "10:30", true},  {ann, "10:00", "none", true},
        {bob, "09:30", "09:15", false}, {bob, "09:30", "09:00", false}, {bob, "00:00", "23:00", true},
    };
    const AvailableHours hours = rulesFor(14).availability;
    for (const auto &[personid, start, end, available] : cases)
        EXPECT_EQ(hours.IsAvailable(personid, march(14), at(start), at(end)), available)
            << start << '-' << end;
    EXPECT_TRUE(rulesFor(13).availability.IsAvailable(ann, march(13), at("09:00"), at("17:00")));
}

TEST_F(RulesTest, TheFirstLeaveRowCountsAndOnlyWithAType)
{
    addLeave(ann, march(9), " Sick ");
    addLeave(ann, march(9), "Vacation");
    addLeave(bob, march(9), "");
    const Rules rules(context, {march(8), march(9)});

    EXPECT_EQ(rules.leave.GetLeaveType(ann, march(9)), "Sick");
    EXPECT_FALSE(rules.IsFreeToWork(ann, march(9), span(9, "09:00", "17:00")));
    EXPECT_TRUE(rules.IsFreeToWork(ann, march(8), span(8, "22:00", "06:00")));
    EXPECT_TRUE(rules.IsFreeToWork(bob, march(9), span(9, "09:00", "17:00")));
}

TEST_F(RulesTest, EachListHasItsOwnOrderOfMarks)
{
    addEntry(ann, march(9), "09:00", "17:00");
    addLeave(ann, march(9));
    addEntry(bob, march(9), "09:00", "17:00", {.sname = "Other"});
    setAvailability(bob, march(9), "NNNN");
    addEntry(unassignedId, march(9), "09:00", "17:00");
    options.gb_CheckConflictAllSchedules = true;
    const Rules rules = rulesFor(9);
    const auto marks = [&](const char *start, MarkOrder order) {
        std::vector<Mark> found;
        for (const qint64 personid : {unassignedId, ann, bob})
            found.push_back(markOf(rules, personid, march(9), at(start), at("12:00"), order));
        return found;
    };

    using enum Mark;
    EXPECT_THAT(marks("03:00", MarkOrder::DailyList), ElementsAre(None, OnLeave, Unavailable));
    EXPECT_THAT(marks("none", MarkOrder::DailyList), ElementsAre(None, OnLeave, Scheduled));
    EXPECT_THAT(marks("03:00", MarkOrder::EntryDialog), ElementsAre(None, Scheduled, Scheduled));
    EXPECT_THAT(marks("03:00", MarkOrder::AfterChange), ElementsAre(None, Scheduled, Unavailable));
}

TEST_F(RulesTest, TheSchedulersLimitsHoldAtTheirEdges)
{
    addQualification(ann, "Cook", 12);
    const QualifiedStaff staff(db);
    EXPECT_TRUE(staff.IsQualified("Cook", ann));
    EXPECT_FALSE(staff.IsQualified("cook", ann));
    EXPECT_FALSE(staff.IsQualified("Cook", bob));

    EXPECT_TRUE(UnderMaxLimit(options, 40, 2399));
    EXPECT_FALSE(UnderMaxLimit(options, 40, 2400));
    EXPECT_FALSE(UnderMaxLimit(options, 0, 0));
    options.gb_AutoEnforceWeeklyHrs = false;
    EXPECT_TRUE(UnderMaxLimit(options, 0, 0));

    EXPECT_TRUE(WithinHoursLimit(options, 6000, 480));
    options.gb_RestrictOvertime = true;
    EXPECT_TRUE(WithinHoursLimit(options, 2399, 480));
    EXPECT_FALSE(WithinHoursLimit(options, 2400, 0));
    options.gb_NoOvertime = true;
    EXPECT_TRUE(WithinHoursLimit(options, 1920, 480));
    EXPECT_FALSE(WithinHoursLimit(options, 1920, 481));
}

} // namespace
} // namespace ombrivel
