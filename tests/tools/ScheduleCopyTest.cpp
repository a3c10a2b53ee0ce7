#include "tools/ScheduleCopy.h"

#include "schedulefiles/Undo.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

using Mode = CopyRequest::Mode;

CopySide side(const QString &schedule, int first, int days = 1)
{
    return {schedule, march(first), DateRange::starting(march(first), days)};
}

class ScheduleCopyTest : public DataTest
{
protected:
    ScheduleCopyTest()
    {
        options.gs_WeekStartDay = "Sunday";
        addSchedule("Other");
    }

    QStringList entries(const QString &sname = "Main")
    {
        return rows("SELECT lname, strftime('%d %H:%M', strttime) FROM sched WHERE sname = ? "
                    "ORDER BY sday, schedid",
                    {sname});
    }

    void copyAndComplete(const CopyRequest &request, const QString &question)
    {
        prompter.expect(question);
        prompter.expect("Copy completed");
        copySchedule(context, request);
    }

    const qint64 ann = addPerson({.lname = "O'Neil", .fname = "Ann", .primpos = "Cook"});
    const qint64 bob = addPerson({.lname = "Ray", .fname = "Bob", .primpos = "Host"});
};

TEST_F(ScheduleCopyTest, ADayReplacesTheDestinationAndUndoBringsItBack)
{
    addEntry(ann, march(9), "22:00", "06:00", {.shift = "Night", .section = "Grill", .comment = "Keys"});
    addEntry(unassignedId, march(9), "09:00", "17:00", {.position = "Host"});
    FixtureRows(db).UdateRecs(
        "UPDATE sched SET strttime = '2026-03-09 09:00:30', comment = NULL WHERE personid = -1");
    addEntry(bob, march(6), "08:00", "12:00", {.sname = "Other"});
    addEntry(bob, march(6), "08:00", "12:00");
    const QStringList before = allRows();

    copyAndComplete({Mode::Day, side("Main", 9), side("Other", 6)},
                    "Copy schedule from 3/9/2026 to 3/6/2026 ?");
    EXPECT_THAT(
        rows("SELECT * FROM sched WHERE sname = 'Other' ORDER BY schedid"),
        ElementsAre(
            "5|1|O'Neil|Ann|2026-03-06|2026-03-06 22:00:00|2026-03-07 06:00:00|Cook|Night|Grill|Keys|Other",
            "6|-1|**Unassigned**||2026-03-06|2026-03-06 09:00:00|2026-03-06 17:00:00|Host||||Other"));
    EXPECT_TRUE(session.gb_ScheduleChanged);
    ASSERT_TRUE(session.undo);
    EXPECT_EQ(session.undo->label, "Undo Copy Schedule");
    RestoreUndo(context);
    EXPECT_EQ(allRows(), before);
}

TEST_F(ScheduleCopyTest, EmptySourceDaysEmptyAWeekOrRangeButNotASingleDay)
{
    addEntry(ann, march(8), "09:00", "17:00");
    addEntry(ann, march(14), "10:00", "17:00");
    addEntry(bob, march(17), "11:00", "17:00");
    addEntry(bob, march(22), "12:00", "17:00");
    copyAndComplete({Mode::Week, side("Main", 11), side("Main", 16)},
                    "Copy schedule from the week of 3/11/2026 to the week of 3/16/2026 ?");
    EXPECT_THAT(entries(), ElementsAre("O'Neil|08 09:00", "O'Neil|14 10:00", "O'Neil|15 09:00",
                                       "O'Neil|21 10:00", "Ray|22 12:00"));

    copyAndComplete({Mode::Range, side("Main", 20, 3), side("Main", 8, 3)},
                    "Copy 3 days starting at 3/20/2026 to 3/8/2026 through 3/10/2026 ?");
    copyAndComplete({Mode::Range, side("Main", 1), side("Main", 14)},
                    "Copy 1 day of the schedule from 3/1/2026 to 3/14/2026?");
    const QStringList copied = entries();
    EXPECT_THAT(copied, ElementsAre("O'Neil|09 10:00", "Ray|10 12:00", "O'Neil|15 09:00", "O'Neil|21 10:00",
                                    "Ray|22 12:00"));

    prompter.expectStart("Copy schedule from");
    prompter.expect("There are no records to copy.");
    copySchedule(context, {Mode::Day, side("Main", 1), side("Main", 9)});
    EXPECT_EQ(entries(), copied);
    EXPECT_FALSE(session.undo);
}

TEST_F(ScheduleCopyTest, RefusalsAndCancelChangeNothing)
{
    addEntry(ann, march(9), "09:00", "17:00");
    const QStringList before = allRows();
    const std::pair<CopyRequest, QString> cases[] = {
        {{Mode::Week, side(" ", 2), side("Main", 9)}, "Please select a schedule name to Copy from."},
        {{Mode::Range, side("Main", 9), side("", 2)}, "Copy to schedule cannot be blank."},
        {{Mode::Day, {"Main"}, side("Main", 9)}, "The source date is not valid."},
        {{Mode::Week, side("Main", 9), {"Main"}}, "The destinationweek is not valid."},
        {{Mode::Day, side("Main", 9), side("Main", 9)}, "The source date cannot equal the destination date."},
        {{Mode::Week, side("Main", 8), side("MAIN", 14)}, "The week selected on the left must be different"},
        {{Mode::Range, side("Main", 7, 3), side("Main", 9, 5)},
         "The dates selected on the left cannot overlap"},
        {{Mode::Range, side("Main", 7, 5), side("Main", 9, 1)},
         "The number of days selected on the left must"},
        {{Mode::Range, side("Main", 9, 2), side("Main ", 9, 2)}, "The date range selected on the left must"},
        {{Mode::Range, side("Other", 9, 2), side("Main", 9, 2)}, "Copy 2 days starting at"},
    };
    for (const auto &[request, start] : cases) {
        prompter.expectStart(start, Answer::Cancel);
        copySchedule(context, request);
    }

    becomeUser({});
    prompter.expect(noPermission);
    copySchedule(context, {Mode::Day, side("Main", 9), side("Main", 10)});
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.gb_ScheduleChanged);
}

TEST_F(ScheduleCopyTest, ConflictsOnTheDestinationDayAreDecidedEntryByEntry)
{
    setAvailability(ann, march(16), QString(24, 'N'));
    addLeave(ann, march(16));
    addEntry(ann, march(9), "09:00", "10:00");
    addEntry(ann, march(9), "11:00", "13:30");
    addEntry(ann, march(9), "22:00", "06:00");
    addEntry(bob, march(9), "09:00", "10:00");
    const QString onLeave = "O'Neil, Ann is scheduled for leave on 03/16/2026, Override?";
    const CopyRequest request{Mode::Day, side("Main", 9), side("Other", 16)};

    prompter.expectStart("Copy schedule from");
    prompter.expectStart("O'Neil, Ann is not available from 09:00 AM", Answer::No);
    prompter.expect("O'Neil, Ann is not available from 11:00 AM to 01:30 PM on 03/16/2026, Override?",
                    Answer::Yes);
    prompter.expect(onLeave, Answer::No);
    prompter.expectStart("O'Neil, Ann is not available from 10:00 PM", Answer::Yes);
    prompter.expect(onLeave, Answer::Yes);
    prompter.expect("Copy completed");
    copySchedule(context, request);
    EXPECT_THAT(entries("Other"), ElementsAre("O'Neil|16 22:00", "Ray|16 09:00"));

    options.gb_CheckConflictsDuringCopy = false;
    copyAndComplete(request, "Copy schedule from 3/9/2026 to 3/16/2026 ?");
    EXPECT_EQ(entries("Other").size(), 4);
}

TEST_F(ScheduleCopyTest, CancelAtAConflictKeepsWhatCameBeforeIt)
{
    addEntry(bob, march(11), "09:00", "17:00");
    addEntry(ann, march(10), "09:00", "17:00");
    addEntry(bob, march(9), "09:00", "17:00");
    addEntry(ann, march(13), "08:00", "12:00", {.sname = "Other"});
    addLeave(ann, march(10));

    prompter.expectStart("Copy schedule from the week");
    prompter.expectStart("O'Neil, Ann is scheduled for leave", Answer::Cancel).meanwhile([this] {
        EXPECT_THAT(entries("Other"), ElementsAre("O'Neil|13 08:00"));
    });
    copySchedule(context, {Mode::Week, side("Main", 9), side("Other", 9)});
    EXPECT_THAT(entries("Other"), ElementsAre("Ray|09 09:00"));
    EXPECT_TRUE(session.gb_ScheduleChanged);
    RestoreUndo(context);
    EXPECT_THAT(entries("Other"), ElementsAre("O'Neil|13 08:00"));
}

TEST_F(ScheduleCopyTest, AFailedWriteLeavesTheDestinationAsItWas)
{
    addEntry(ann, march(9), "09:00", "17:00");
    addEntry(bob, march(10), "09:00", "17:00");
    addEntry(ann, march(18), "09:00", "17:00");
    const QStringList before = allRows();
    refuseWrites("INSERT", "sched", "new.lname = 'Ray'");

    prompter.expectStart("Copy schedule from the week");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(copySchedule(context, {Mode::Week, side("Main", 9), side("Main", 16)}), ReportedFailure);
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.undo);
    EXPECT_FALSE(session.gb_Quitting);
}

} // namespace
} // namespace ombrivel
