#include "schedule/EditEntry.h"

#include "schedulefiles/Undo.h"
#include "support/DataTest.h"

namespace ombrivel {
namespace {

using enum EditOutcome;

class EditEntryTest : public DataTest
{
protected:
    EditOutcome giveTo(qint64 personid, const QString &listed = {})
    {
        return saveEditedEntry(context, entry, {.employee = KnownEmployee{personid, listed}});
    }
    EditOutcome retime(qint64 personid, const char *start, const char *end)
    {
        return saveEditedEntry(context, entry,
                               {KnownEmployee{personid}, TimeSpan::onDay(march(9), at(start), at(end))});
    }
    QString stored()
    {
        return rows("SELECT personid, lname, fname, strttime, endtime FROM sched WHERE schedid = ?",
                    {entry.schedid})
            .value(0);
    }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 bob = addPerson({.lname = "O'Hara", .fname = "Bob"});
    Entry entry = *readEntry(db, addEntry(ann, march(9), "09:00", "17:00"));
};

TEST_F(EditEntryTest, DetailsAloneMeetNoRuleRefreshTheNameAndCanBeUndone)
{
    addLeave(ann, march(9));
    db.UdateRecs("UPDATE person SET lname = 'Ames' WHERE personid = ?", {ann});

    EXPECT_EQ(saveEditedEntry(context, entry,
                              {{},
                               {},
                               typed(ItemKind::Shift, "Day"),
                               typed(ItemKind::Position, "Cook"),
                               typed(ItemKind::Section, "Bar"),
                               " Bob's keys "}),
              Saved);
    const QString details = "SELECT lname, shift, position, section, comment FROM sched WHERE sname = 'Main'";
    EXPECT_THAT(rows(details), ElementsAre("Ames|Day|Cook|Bar|Bob's keys"));
    EXPECT_TRUE(session.gb_ScheduleChanged);
    ASSERT_TRUE(session.undo);
    EXPECT_EQ(session.undo->label, "Undo Edit Schedule");

    RestoreUndo(context);
    EXPECT_THAT(rows(details), ElementsAre("Lee||||"));
}

TEST_F(EditEntryTest, NewTimesAreTestedAgainstOtherEntriesOfThreeDaysAndAvailability)
{
    addEntry(ann, march(8), "22:00", "06:00");
    addEntry(ann, march(10), "07:00", "12:00");
    addLeave(ann, march(9));
    setAvailability(ann, march(10), "YYN");

    prompter.expect("Ann Lee is already scheduled for that time.");
    EXPECT_EQ(retime(ann, "05:00", "13:00"), Stopped);
    prompter.expect("Ann Lee is already scheduled for that time.");
    EXPECT_EQ(retime(ann, "22:00", "08:00"), Stopped);
    prompter.expect("Ann Lee is not available for that time. Override?", Answer::No);
    EXPECT_EQ(retime(ann, "16:00", "03:00"), Stopped);
    EXPECT_FALSE(session.undo);

    EXPECT_EQ(retime(ann, "16:00", "02:00"), Saved);
    EXPECT_EQ(stored(), "1|Lee|Ann|2026-03-09 16:00:00|2026-03-10 02:00:00");
}

TEST_F(EditEntryTest, AnotherEmployeeIsRefusedWithTheMessageOfTheCollision)
{
    addEntry(bob, march(8), "22:00", "06:00");
    addEntry(bob, march(9), "12:00", "14:00");
    addEntry(bob, march(10), "01:00", "05:00");
    const struct
    {
        const char *start, *end, *text, *title;
    } cases[] = {
        {"09:00", "17:00", "O'Hara, Bob is aleady scheduled for that time.", "Add schedule entry"},
        {"05:00", "09:00", "O'Hara, Bob is scheduled for a conflicting time on 3/8/2026.", "Daily Schedule"},
        {"22:00", "06:00", "O'Hara, Bob is scheduled for a conflicting time on 3/10/2026.", "Daily Schedule"},
        {"22:00", "02:00", "O'Hara, Bob is aleady scheduled for a conflicting time on 3/10/2026.",
         "Add schedule entry"},
    };
    options.gs_ReportDateFormat = "short date";
    for (const auto &[start, end, text, title] : cases) {
        prompter.expect(text);
        EXPECT_EQ(retime(bob, start, end), Stopped);
        EXPECT_EQ(prompter.last().title, title);
    }
}

TEST_F(EditEntryTest, AnotherEmployeeMeetsEveryQuestionInOrderAndEachNoStops)
{
    setAvailability(bob, march(9), "YYYYYYYYYN");
    addLeave(bob, march(9));
    addEntry(bob, march(9), "06:00", "07:30");
    for (const int day : {10, 11, 12, 14})
        addEntry(bob, march(day), "08:00", "18:00");
    const QStringList questions = {
        "Bob O'Hara is not available for that time. Override?",
        "Bob O'Hara is scheduled for leave that day. Override?",
        "This schedule entry is 13 hrs long, starting 3/9/2026 9:00:00 AM and ending 3/9/2026 9:31:00 PM. Is "
        "this correct?",
        "Employee is already scheduled for 02.00 hours today. Continue?",
        "Employee is already scheduled for 42.00 hours this week. Continue?",
    };
    for (int refused = 0; refused <= questions.size(); ++refused) {
        for (int asked = 0; asked <= refused && asked < questions.size(); ++asked)
            prompter.expect(questions[asked], asked == refused ? Answer::No : Answer::Yes);
        EXPECT_EQ(retime(bob, "09:00", "21:31"), refused < questions.size() ? Stopped : Saved);
    }
    EXPECT_EQ(stored(), "2|O'Hara|Bob|2026-03-09 09:00:00|2026-03-09 21:31:00");
}

TEST_F(EditEntryTest, AlertsRoundHalfHoursToTheEvenHour)
{
    addEntry(bob, march(9), "06:00", "06:30");
    for (const int day : {10, 11, 12, 14})
        addEntry(bob, march(day), "08:00", "18:00");
    EXPECT_EQ(retime(bob, "09:00", "21:30"), Saved);
}

TEST_F(EditEntryTest, OddTimesAreQuestionedEvenForAnOpenSlot)
{
    prompter.expectStart("The start time is equal to the end time", Answer::No);
    EXPECT_EQ(retime(unassignedId, "00:00", "00:00"), Stopped);
    prompter.expectStart("Note: 12:00 AM is 12 midnight", Answer::No);
    EXPECT_EQ(retime(unassignedId, "00:00", "12:01"), Stopped);
    EXPECT_EQ(retime(unassignedId, "12:00", "00:00"), Saved);
    EXPECT_EQ(retime(unassignedId, "12:00", "01:00"), Saved);
    EXPECT_EQ(stored(), "-1|**Unassigned**||2026-03-09 12:00:00|2026-03-10 01:00:00");
}

TEST_F(EditEntryTest, ADeletedEmployeeCanBeKeptButNotChosen)
{
    db.DeleteRecs("DELETE FROM person");
    prompter.expect(
        "The employee 'O'Hara, Bob' no longer exists; it may have been deleted on another computer.");
    EXPECT_EQ(giveTo(bob, "O'Hara, Bob"), Stopped);
    EXPECT_EQ(giveTo(ann), Saved);
    EXPECT_EQ(stored(), "1|Lee|Ann|2026-03-09 09:00:00|2026-03-09 17:00:00");
}

TEST_F(EditEntryTest, FailuresAndRefusalsChangeNothing)
{
    const QStringList before = allRows();
    refuseWrites("UPDATE", "sched");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(giveTo(bob), ReportedFailure);
    EXPECT_EQ(allRows(), before);
    allowWrites();

    const QString problem = "There was a problem updating the schedule record [Schedule Edit].  ";
    breakTable("employeeleave");
    prompter.expectStart(readFailed);
    prompter.expectStart(problem);
    EXPECT_EQ(giveTo(bob), Stopped);

    entry.endtime = {};
    prompter.expectStart(problem);
    EXPECT_EQ(giveTo(ann), Stopped);

    becomeUser({});
    prompter.expect(noPermission);
    EXPECT_EQ(retime(unassignedId, "10:00", "12:00"), Stopped);
    EXPECT_FALSE(session.undo || session.gb_ScheduleChanged);
}

TEST_F(EditEntryTest, AnEntryThatLeavesTheScheduleDuringAQuestionIsGone)
{
    addLeave(bob, march(9));
    Colleague colleague(context);
    prompter.expectStart("Bob O'Hara is scheduled for leave", Answer::Yes).meanwhile([&] {
        SaveUndo(colleague.context, DateRange::oneDay(march(9)), "Undo Delete Day", Snapshot::Move, "Main");
    });

    EXPECT_EQ(giveTo(bob), Gone);
    EXPECT_FALSE(session.undo || session.gb_ScheduleChanged);
    EXPECT_FALSE(readEntryToEdit(context, entry.schedid));
    EXPECT_TRUE(RestoreUndo(colleague.context));
}

} // namespace
} // namespace ombrivel
