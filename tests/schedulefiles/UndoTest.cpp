#include "schedulefiles/Undo.h"

#include "schedulefiles/DeleteDay.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

const QString tooLate = "The last change can no longer be undone.";
const QString removeTheNinth = "Remove all schedule records for 3/9/2026?";

class UndoTest : public DataTest
{
protected:
    UndoTest()
    {
        addSchedule("Other");
        addEntry(unassignedId, march(10), "22:00", "06:00", {.shift = "Night", .comment = "O'Hara's keys"});
        addEntry(unassignedId, march(9), "09:00", "17:00", {.position = "Cook", .section = "Grill"});
        addEntry(unassignedId, march(11), "09:00", "17:00");
        addEntry(unassignedId, march(9), "09:00", "17:00", {.sname = "Other"});
    }

    QStringList keysAndSchedules() { return rows("SELECT schedid, sname FROM sched ORDER BY schedid"); }

    const DateRange twoDays{march(9), march(10)};
};

TEST_F(UndoTest, AMoveTakesTheRangeOutAndUndoBringsBackTheVeryRows)
{
    const QStringList before = allRows();
    SaveUndo(context, twoDays, "Undo Copy Schedule", Snapshot::Move, "Main");
    EXPECT_THAT(keysAndSchedules(), ElementsAre("1|*undo*", "2|*undo*", "3|Main", "4|Other"));
    addEntry(unassignedId, march(10), "10:00", "11:00");

    openNamed(context, "Other");
    EXPECT_TRUE(RestoreUndo(context));
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.undo);
}

TEST_F(UndoTest, ACopyKeepsEveryFieldAndTheOrderByKey)
{
    const QString fields =
        "SELECT personid, lname, fname, sday, strttime, endtime, position, shift, section, "
        "comment FROM sched WHERE sname = 'Main' AND sday < '2026-03-11' ORDER BY schedid";
    FixtureRows(db).UdateRecs("UPDATE sched SET endtime = NULL, fname = NULL WHERE schedid = 2");
    const QStringList before = rows(fields);
    SaveUndo(context, twoDays, "Undo Paste", Snapshot::Copy, "Main");
    EXPECT_EQ(rows(fields), before);
    FixtureRows(db).UdateRecs("UPDATE sched SET comment = 'changed' WHERE schedid = 1");

    EXPECT_TRUE(RestoreUndo(context));
    EXPECT_EQ(rows(fields), before);
    EXPECT_THAT(keysAndSchedules(), ElementsAre("3|Main", "4|Other", "5|Main", "6|Main"));
}

TEST_F(UndoTest, OnlyTheLastChangeCanBeUndone)
{
    SaveUndo(context, twoDays, "First", Snapshot::Move, "Main");
    SaveUndo(context, twoDays, "Second", Snapshot::Move, "Other");
    EXPECT_EQ(session.undo->label, "Second");
    EXPECT_TRUE(RestoreUndo(context));
    EXPECT_FALSE(RestoreUndo(context));
    EXPECT_THAT(keysAndSchedules(), ElementsAre("3|Main", "4|Other"));
}

TEST_F(UndoTest, ChangesNothingOnceAColleagueHasTouchedTheSnapshot)
{
    Colleague colleague(context);
    const std::function<void()> interferences[] = {
        [&] { ClearUndo(colleague.context); },
        [&] { SaveUndo(colleague.context, twoDays, "Theirs", Snapshot::Copy, "Main"); },
        [&] {
            FixtureRows(colleague.context.db)
                .DeleteRecs("DELETE FROM sched WHERE schedid = ?", {session.undo->schedids.back()});
        },
    };
    for (const auto &interfere : interferences) {
        SaveUndo(context, twoDays, "Ours", Snapshot::Copy, "Main");
        interfere();
        const QStringList before = allRows();
        prompter.expect(tooLate);
        EXPECT_FALSE(RestoreUndo(context));
        EXPECT_EQ(allRows(), before);
        EXPECT_FALSE(session.undo);
    }
}

TEST_F(UndoTest, AnEmptySnapshotClearsItsRangeUnlessAColleagueHasWorkedSince)
{
    const QStringList before = allRows();
    SaveUndo(context, DateRange::oneDay(march(20)), "Ours", Snapshot::Move, "Main");
    addEntry(unassignedId, march(20), "10:00", "11:00");
    EXPECT_TRUE(RestoreUndo(context));
    EXPECT_EQ(allRows(), before);

    SaveUndo(context, DateRange::oneDay(march(20)), "Ours", Snapshot::Move, "Main");
    Colleague colleague(context);
    ClearUndo(colleague.context);
    const qint64 theirs = addEntry(unassignedId, march(20), "10:00", "11:00");
    prompter.expect(tooLate);
    EXPECT_FALSE(RestoreUndo(context));
    EXPECT_TRUE(readEntry(db, theirs).has_value());
}

TEST_F(UndoTest, ARolledBackCommandLeavesTheEarlierSnapshotOnOffer)
{
    const QStringList before = allRows();
    SaveUndo(context, twoDays, "Earlier", Snapshot::Move, "Main");
    {
        const Transaction abandoned(db);
        SaveUndo(context, twoDays, "Abandoned", Snapshot::Move, "Other");
    }
    EXPECT_EQ(session.undo->label, "Earlier");
    EXPECT_TRUE(RestoreUndo(context));
    EXPECT_EQ(allRows(), before);
}

TEST_F(UndoTest, AFailedUndoChangesNothingAndCanBeTriedAgain)
{
    SaveUndo(context, twoDays, "Undo Paste", Snapshot::Copy, "Main");
    const QStringList before = allRows();
    refuseWrites("UPDATE", "sched", "old.schedid = 6");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(RestoreUndo(context), ReportedFailure);
    EXPECT_EQ(allRows(), before);

    allowWrites();
    EXPECT_TRUE(RestoreUndo(context));
}

TEST_F(UndoTest, DeleteDayNeedsAScheduleTheRightAndAYes)
{
    const QStringList before = allRows();
    prompter.expect(removeTheNinth, Answer::No);
    EXPECT_FALSE(deleteCurrentDay(context));
    EXPECT_TRUE(session.gb_ScheduleChanged);

    becomeUser({Right::Employee});
    prompter.expect(noPermission);
    EXPECT_FALSE(deleteCurrentDay(context));

    session.closeSchedule();
    prompter.expect("No schedule file is open.");
    EXPECT_FALSE(deleteCurrentDay(context));
    EXPECT_EQ(allRows(), before);
}

TEST_F(UndoTest, AFailedSnapshotStopsDeleteDayAndWithdrawsUndo)
{
    SaveUndo(context, twoDays, "Earlier", Snapshot::Copy, "Other");
    const QStringList before = allRows();
    refuseWrites("UPDATE", "sched");
    prompter.expect(removeTheNinth, Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW(deleteCurrentDay(context), ReportedFailure);
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.undo);
}

} // namespace
} // namespace ombrivel
