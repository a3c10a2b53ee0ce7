#include "tools/AutoSchedule.h"

#include "schedulefiles/Undo.h"
#include "support/DataTest.h"

namespace ombrivel {
namespace {

using Kind = AutoRun::Kind;

class AutoScheduleTest : public DataTest
{
protected:
    AutoScheduleTest() { options.gs_WeekStartDay = "Sunday"; }

    QStringList schedule()
    {
        return rows(
            "SELECT personid, lname, fname, sday, strttime, endtime, position, shift, section, comment, "
            "sname FROM sched WHERE sname <> '*undo*' ORDER BY sname, schedid");
    }

    qint64 addCook(const QString &name)
    {
        return addPerson({.lname = name, .fname = "Jo", .primpos = "Cook", .hoursperweek = 80});
    }

    /// Four cooks, and more overlapping entries round the clock than they can take.
    void addBusyWeek()
    {
        for (const char *name : {"Ash", "Bay", "Cox", "Day"})
            addDesiredShift(addCook(name), 3, "Any", "");
        const char *const times[] = {"02:00", "06:00", "10:00", "14:00", "18:00", "22:00"};
        for (int i = 0; i < 63; ++i) {
            addEntry(unassignedId, march(8 + i * 3 % 7), times[i % 6], times[(i + 2) % 6],
                     {.position = "Cook", .shift = "Any"});
        }
    }

    const DateRange week{march(8), march(14)};
    const DateRange day = DateRange::oneDay(march(9));
};

TEST_F(AutoScheduleTest, NeverDoubleBooksAndDoesTheSameAgainAfterUndo)
{
    addBusyWeek();
    const QStringList before = schedule();
    const AutoResult result = RunAutoSchedule(context, {Kind::Fill, week});
    const QStringList filled = schedule();
    EXPECT_GT(result.filled, 28);
    EXPECT_EQ(result.filled + result.remaining, 63);
    EXPECT_TRUE(session.gb_ScheduleChanged);
    EXPECT_THAT(rows("SELECT a.schedid, b.schedid FROM sched a JOIN sched b USING (personid, sname) WHERE "
                     "personid <> -1 AND a.schedid < b.schedid AND a.strttime < b.endtime AND b.strttime < "
                     "a.endtime"),
                IsEmpty());

    ASSERT_TRUE(RestoreUndo(context));
    EXPECT_EQ(schedule(), before);
    RunAutoSchedule(context, {Kind::Fill, week});
    EXPECT_EQ(schedule(), filled);

    // The snapshot of a rebuild holds these very people at these very times, and must not block them.
    options.gb_CheckConflictAllSchedules = true;
    RunAutoSchedule(context, {Kind::Rebuild, week});
    EXPECT_EQ(schedule(), filled);
}

TEST_F(AutoScheduleTest, ReadsDoNotGrowWithEntriesOrStaff)
{
    const auto readsOfRun = [this] {
        const Database::Counters before = db.counters();
        RunAutoSchedule(context, {Kind::Fill, week});
        EXPECT_EQ(db.counters().commits - before.commits, 1);
        return db.counters().reads - before.reads;
    };
    const qint64 whenEmpty = readsOfRun();
    addBusyWeek();
    EXPECT_EQ(readsOfRun(), whenEmpty);
}

TEST_F(AutoScheduleTest, ARebuildChangesOnlyWhoWorksAndUndoBringsThemBack)
{
    addCook("Ash");
    const qint64 bay = addCook("Bay");
    addEntry(bay, march(9), "22:00", "06:00", {.shift = "Night", .section = "Grill", .comment = "Keys"});
    addEntry(bay, march(9), "09:00", "10:00", {.position = "Pilot"});
    addEntry(bay, march(9), "09:00", "10:00", {.sname = "Other"});
    const QStringList before = schedule();

    RunAutoSchedule(context, {Kind::Rebuild, day});
    EXPECT_THAT(
        schedule(),
        ElementsAre("1|Ash|Jo|2026-03-09|2026-03-09 22:00:00|2026-03-10 06:00:00|Cook|Night|Grill|Keys|Main",
                    "-1|**Unassigned**||2026-03-09|2026-03-09 09:00:00|2026-03-09 10:00:00|Pilot||||Main",
                    before[2]));
    ASSERT_TRUE(session.undo);
    EXPECT_EQ(session.undo->label, "Undo Automatic Schedule");
    RestoreUndo(context);
    EXPECT_EQ(schedule(), before);
}

TEST_F(AutoScheduleTest, OnlyAFillThatPlacedNobodyLeavesNothingToUndo)
{
    RunAutoSchedule(context, {Kind::Fill, day});
    EXPECT_TRUE(session.undo);

    addEntry(unassignedId, march(9), "09:00", "17:00", {.position = "Pilot"});
    RunAutoSchedule(context, {Kind::Fill, day});
    EXPECT_FALSE(session.undo);
    EXPECT_THAT(rows("SELECT sname FROM sched"), ElementsAre("Main"));

    RunAutoSchedule(context, {Kind::Rebuild, day});
    EXPECT_TRUE(session.undo);
    EXPECT_FALSE(session.gb_ScheduleChanged);
}

TEST_F(AutoScheduleTest, AFailureChangesNothing)
{
    addBusyWeek();
    addEntry(1, march(9), "09:00", "10:00");
    const QStringList before = allRows();
    const std::pair<const char *, const char *> refusals[] = {
        {"INSERT", "1"}, {"UPDATE", "new.personid = -1"}, {"UPDATE", "new.personid = 4"}};
    for (const auto &[statement, condition] : refusals) {
        refuseWrites(statement, "sched", condition);
        prompter.expectStart(writeFailed);
        EXPECT_THROW(RunAutoSchedule(context, {Kind::Rebuild, week}), ReportedFailure);
        allowWrites();
        EXPECT_EQ(allRows(), before) << condition;
    }

    const QStringList entries = schedule();
    breakTable("employeeleave");
    prompter.expectStart(readFailed);
    EXPECT_THROW(RunAutoSchedule(context, {Kind::Rebuild, week}), ReadFailure);
    EXPECT_EQ(schedule(), entries);
    EXPECT_FALSE(session.undo);
    EXPECT_FALSE(session.gb_ScheduleChanged);
}

TEST_F(AutoScheduleTest, SummariesNameTheDaysAndTheCounts)
{
    const QString forDay = "For Mon Mar 09, 2026\n\n";
    const std::tuple<AutoRun, AutoResult, QString> cases[] = {
        {{Kind::Fill, day}, {0, 0}, "There are no **Unassigned** schedule entries for Mon Mar 09, 2026"},
        {{Kind::Rebuild, week},
         {0, 0},
         "There are no **Unassigned** schedule entries from Sun Mar 08, 2026 through Sat Mar 14, 2026"},
        {{Kind::Fill, week},
         {3, 0},
         "For the week of Sun Mar 08, 2026 - Sat Mar 14, 2026\n\nAll **Unassigned** schedule entries were "
         "filled."},
        {{Kind::Fill, day}, {1, 1}, forDay + "1  schedule entry was filled.\n1 remain **Unassigned**."},
        {{Kind::Rebuild, day},
         {0, 1},
         forDay + "0  schedule entries were filled.\n1 remains **Unassigned**."},
        {{Kind::Rebuild, day}, {2, 2}, forDay + "2  schedule entries were filled.\n2 remain **Unassigned**."},
    };
    for (const auto &[run, result, text] : cases) {
        prompter.expect(text);
        showSummary(context, run, result);
        EXPECT_EQ(prompter.last().title,
                  text.startsWith("For") ? "Automatic Scheduler Finished" : "Automatic Schedule Builder");
    }
}

TEST_F(AutoScheduleTest, NeedsTheScheduleRight)
{
    becomeUser({Right::Employee});
    prompter.expect(noPermission);
    EXPECT_FALSE(mayRun(context, {Kind::Fill, day}));
}

} // namespace
} // namespace ombrivel
