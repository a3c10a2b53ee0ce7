#include "schedule/AddEntry.h"
#include "schedule/Clipboard.h"
#include "schedule/DayFigures.h"
#include "schedule/DeleteEntries.h"
#include "schedulefiles/Undo.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

class DayEditingTest : public DataTest
{
protected:
    bool add(qint64 personid, const char *start, const char *end, const QString &listed = "Lee, Ann")
    {
        return addToSchedule(context, {personid, listed},
                             {at(start), at(end), typed(ItemKind::Shift, "Night"),
                              typed(ItemKind::Position, "Host"), typed(ItemKind::Section, "Bar")})
            .has_value();
    }

    std::vector<Entry> entriesOn(int day)
    {
        return readDailyEntries(db, "Main", DateRange::oneDay(march(day)), "employee");
    }

    QStringList stored(int day, const QString &fields = "lname, strttime, endtime")
    {
        return rows("SELECT " + fields + " FROM sched WHERE sname = 'Main' AND sday = ? ORDER BY schedid",
                    {march(day)});
    }

    /// Copies all of March 9 and goes to March 13.
    void copyMondayAndGoToFriday()
    {
        ASSERT_TRUE(copyEntries(context, entriesOn(9)));
        session.gdt_CurrentDate = march(13);
    }

    void offerEarlierUndo() { SaveUndo(context, {march(1), march(31)}, "Earlier", Snapshot::Copy, "Main"); }
    QString undoLabel() const { return session.undo ? session.undo->label : QString(); }

    const qint64 ann =
        addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook", .hourlyrate = Money::fromDouble(10)});
    const qint64 bob = addPerson({.lname = "O'Hara", .fname = "Bob", .hourlyrate = Money::fromDouble(12)});
};

TEST_F(DayEditingTest, CostAndHoursCountDifferentEntries)
{
    const qint64 retired = addPerson({.lname = "Old", .hourlyrate = Money::fromDouble(99), .active = false});
    addEntry(ann, march(9), "22:00", "06:00");
    addEntry(bob, march(9), "09:00", "13:30");
    addEntry(retired, march(9), "09:00", "11:00");
    addEntry(4711, march(9), "09:00", "10:00");
    addEntry(unassignedId, march(9), "09:00", "17:00");
    addEntry(ann, march(8), "22:00", "06:00");
    addEntry(ann, march(9), "09:00", "17:00", {.sname = "Other"});
    const qint64 backwards = addEntry(bob, march(9), "15:00", "16:00");
    FixtureRows(db).UdateRecs("UPDATE sched SET endtime = '2026-03-09 14:45:00' WHERE schedid = ?",
                              {backwards});

    EXPECT_EQ(formatNumber(LaborCostDay(context, march(9)), u"0.00"), "134.00");
    EXPECT_EQ(formatNumber(DayHoursTotal(context, march(9)), u"0.00"), "15.25");

    breakTable("person");
    prompter.expectStart(readFailed);
    prompter.expectStart("An error occurred while getting daily labor costs [LaborCostDay], error: ");
    EXPECT_EQ(LaborCostDay(context, march(9)).toDouble(), 0);
}

TEST_F(DayEditingTest, TheFiguresOfADayReadAlreadyCountAsTheStoredOnes)
{
    addEntry(ann, march(9), "22:00", "06:00");
    addEntry(addPerson({.lname = "Old", .hourlyrate = Money::fromDouble(99), .active = false}), march(9),
             "09:00", "11:00");
    addEntry(4711, march(9), "09:00", "10:00");
    addEntry(unassignedId, march(9), "09:00", "17:00");
    const qint64 backwards = addEntry(bob, march(9), "15:00", "16:00");
    FixtureRows(db).UdateRecs("UPDATE sched SET endtime = '2026-03-09 14:45:00' WHERE schedid = ?",
                              {backwards});
    const std::vector<Entry> day = entriesOn(9);

    EXPECT_EQ(formatNumber(LaborCostDay(context, day), u"0.00"), "80.00");
    EXPECT_EQ(formatNumber(DayHoursTotal(day), u"0.00"), "10.75");

    breakTable("person");
    prompter.expectStart(readFailed);
    prompter.expectStart("An error occurred while getting daily labor costs [LaborCostDay], error: ");
    EXPECT_EQ(LaborCostDay(context, day).toDouble(), 0);
}

TEST_F(DayEditingTest, AddingStoresTheBarsValuesAndDiscardsTheUndo)
{
    offerEarlierUndo();
    EXPECT_TRUE(add(ann, "22:00", "06:00"));
    EXPECT_TRUE(add(unassignedId, "09:00", "09:00"));
    options.gb_DailyUseQuickBarPosition = true;
    EXPECT_TRUE(add(unassignedId, "09:00", "09:00"));

    EXPECT_THAT(stored(9, "personid < 0, lname, fname, strttime, endtime, position, shift, section"),
                ElementsAre("0|Lee|Ann|2026-03-09 22:00:00|2026-03-10 06:00:00|Cook|Night|Bar",
                            "1|**Unassigned**||2026-03-09 09:00:00|2026-03-09 09:00:00||Night|Bar",
                            "1|**Unassigned**||2026-03-09 09:00:00|2026-03-09 09:00:00|Host|Night|Bar"));
    EXPECT_TRUE(session.gb_ScheduleChanged);
    EXPECT_EQ(undoLabel(), "");
}

TEST_F(DayEditingTest, AddingAsksInOrderAndAnyNoWritesNothing)
{
    options.gi_OvertimeThreshold = 10;
    addEntry(ann, march(9), "00:00", "02:00");
    setAvailability(ann, march(9), QString(24, 'N'));
    addLeave(ann, march(9));
    offerEarlierUndo();
    const QStringList before = allRows();
    const QStringList questions = {"This schedule entry is 13 hrs long",
                                   "Employee is already scheduled for 02.00 hours today. Continue?",
                                   "Employee already scheduled for 02.00 hours this week. Continue?",
                                   "Ann Lee is not available for that time. Override?",
                                   "Ann Lee is scheduled for leave that day. Override?"};

    prompter.expect("Lee, Ann is aleady scheduled for that time.");
    EXPECT_FALSE(add(ann, "01:00", "09:00"));
    for (qsizetype refused = 0; refused < questions.size(); ++refused) {
        for (qsizetype index = 0; index <= refused; ++index)
            prompter.expectStart(questions[index], index == refused ? Answer::No : Answer::Yes);
        EXPECT_FALSE(add(ann, "08:00", "21:00"));
    }
    prompter.expect(
        "The employee 'Weller, Kim' no longer exists; it may have been deleted on another computer.");
    EXPECT_FALSE(add(4711, "08:00", "09:00", "Weller, Kim"));
    EXPECT_EQ(allRows(), before);

    for (const QString &question : questions)
        prompter.expectStart(question, Answer::Yes);
    EXPECT_TRUE(add(ann, "08:00", "21:00"));
}

TEST_F(DayEditingTest, APasteMovesEntriesToTheDayAndCanBeUndone)
{
    addEntry(ann, march(9), "22:00", "06:00", {.shift = "Night", .section = "Bar", .comment = "Bob's keys"});
    addEntry(unassignedId, march(9), "09:00", "17:00");
    copyMondayAndGoToFriday();

    EXPECT_TRUE(pasteEntries(context));
    EXPECT_THAT(stored(13, "lname, strttime, endtime, position, shift, section, comment"),
                ElementsAre("**Unassigned**|2026-03-13 09:00:00|2026-03-13 17:00:00||||",
                            "Lee|2026-03-13 22:00:00|2026-03-14 06:00:00|Cook|Night|Bar|Bob's keys"));
    EXPECT_EQ(undoLabel(), "Undo Paste");
    EXPECT_TRUE(RestoreUndo(context));
    EXPECT_THAT(stored(13), IsEmpty());
}

TEST_F(DayEditingTest, APasteLeavesOutOverlapsAndStopsAtNo)
{
    const qint64 cy = addPerson({.lname = "Zed"});
    addEntry(ann, march(9), "08:00", "12:00");
    addEntry(ann, march(9), "11:00", "15:00");
    addEntry(bob, march(9), "22:00", "06:00");
    addEntry(cy, march(9), "09:00", "17:00");
    addEntry(bob, march(14), "05:00", "09:00");
    setAvailability(cy, march(13), QString(24, 'N'));
    addLeave(cy, march(13));
    copyMondayAndGoToFriday();

    prompter.expect("Lee, Ann is already scheduled for that time. Continue?", Answer::Yes);
    prompter.expect("O'Hara, Bob is already scheduled for that time. Continue?", Answer::Yes);
    prompter.expect("Zed is not available for that time. Override?", Answer::Yes);
    prompter.expect("Zed is scheduled for leave that day. Override?", Answer::No);
    EXPECT_TRUE(pasteEntries(context));
    EXPECT_THAT(stored(13), ElementsAre("Lee|2026-03-13 08:00:00|2026-03-13 12:00:00"));
}

TEST_F(DayEditingTest, AnEmployeeDeletedSinceTheCopyIsTestedForOverlapOnly)
{
    addEntry(ann, march(9), "09:00", "17:00");
    addLeave(ann, march(13));
    copyMondayAndGoToFriday();
    db.DeleteRecs("DELETE FROM person WHERE personid = ?", {ann});

    EXPECT_TRUE(pasteEntries(context));
    prompter.expect("Lee, Ann is already scheduled for that time.");
    EXPECT_TRUE(pasteEntries(context));
    EXPECT_THAT(stored(13, "lname"), ElementsAre("Lee"));
}

TEST_F(DayEditingTest, ARefusedOrEmptyCommandLeavesTheUndoAlone)
{
    addEntry(ann, march(9), "09:00", "17:00");
    const std::vector<Entry> entries = entriesOn(9);
    offerEarlierUndo();
    const QStringList before = allRows();

    EXPECT_FALSE(cutEntries(context, {}, CutUndo::Offered));
    EXPECT_TRUE(pasteEntries(context));
    prompter.expect("There are no schedule items to delete.");
    EXPECT_FALSE(deleteEntries(context, {}));
    prompter.expect("Delete schedule entry for Lee, Ann. Start Time - 9:00am ?", Answer::No);
    EXPECT_FALSE(deleteEntries(context, entries));

    becomeUser({Right::Employee});
    for (int command = 0; command < 5; ++command)
        prompter.expect(noPermission);
    EXPECT_FALSE(add(bob, "09:00", "17:00") || deleteEntries(context, entries)
                 || copyEntries(context, entries) || cutEntries(context, entries, CutUndo::Discarded)
                 || pasteEntries(context) || copyEntries(context, {}));

    openNamed(context, " ");
    prompter.expect("No schedule file is open.");
    prompter.expect("No schedule file is open. Please open a schedule file or create a new one.");
    EXPECT_FALSE(add(bob, "09:00", "17:00") || pasteEntries(context));

    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(undoLabel(), "Earlier");
    EXPECT_FALSE(session.gb_ScheduleChanged);
}

TEST_F(DayEditingTest, AWriteThatFailsHalfWayChangesNothing)
{
    addEntry(ann, march(9), "09:00", "17:00");
    addEntry(bob, march(9), "09:00", "17:00");
    const std::vector<Entry> entries = entriesOn(9);
    copyMondayAndGoToFriday();
    offerEarlierUndo();
    const QStringList before = allRows();

    refuseWrites("INSERT", "sched", "NEW.fname = 'Bob' AND NEW.sname = 'Main'");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(pasteEntries(context), ReportedFailure);
    prompter.expectStart(writeFailed);
    EXPECT_THROW(add(bob, "09:00", "17:00"), ReportedFailure);
    allowWrites();

    session.gdt_CurrentDate = march(9);
    refuseWrites("INSERT", "schedpaste", "NEW.fname = 'Bob'");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(cutEntries(context, entries, CutUndo::Discarded), ReportedFailure);
    allowWrites();

    refuseWrites("DELETE", "sched", "OLD.fname = 'Bob' AND OLD.sname = 'Main'");
    prompter.expect("Are you sure you want to delete the selected schedule entries?", Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW((void)deleteEntries(context, entries), ReportedFailure);

    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(undoLabel(), "Earlier");
    EXPECT_FALSE(session.gb_ScheduleChanged || session.gb_Quitting);
}

} // namespace
} // namespace ombrivel
