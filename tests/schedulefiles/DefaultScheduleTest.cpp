#include "schedulefiles/DefaultSchedule.h"

#include "schedulefiles/Undo.h"
#include "support/DataTest.h"

namespace ombrivel {
namespace {

class DefaultScheduleTest : public DataTest
{
protected:
    void save()
    {
        prompter.expectStart(options.gs_WeekStartDay + " is designated", Answer::Yes);
        saveAsDefaultSchedule(context);
    }

    bool get()
    {
        prompter.expectStart("The current default schedule is ", Answer::Yes);
        return getDefaultSchedule(context);
    }

    const qint64 ann = addPerson({.lname = "O'Lee", .fname = "Ann", .primpos = "Cook"});
};

TEST_F(DefaultScheduleTest, AFortnightIsSavedAndLaidOverALaterOneAndUndone)
{
    options.gs_WeekStartDay = "Monday";
    options.gi_defaultschedlength = 14;
    session.gdt_CurrentDate = march(4);
    addEntry(ann, march(1), "09:00", "17:00");
    addEntry(ann, march(2), "22:00", "06:00", {.shift = "Night", .section = "Grill", .comment = "Keys"});
    addEntry(ann, march(3), "09:00", "17:00", {.sname = "Other"});
    addEntry(unassignedId, march(15), "08:00", "08:00");
    addEntry(ann, march(16), "09:00", "17:00");

    prompter.expect(
        "Monday is designated as the first day of the workweek and the default schedule is 14 days long. The "
        "default schedule will use the data from Monday Mar 02, 2026 to Sunday Mar 15, 2026. Continue?",
        Answer::Yes);
    saveAsDefaultSchedule(context);
    EXPECT_THAT(rows("SELECT * FROM scheddefault"),
                ElementsAre("1|O'Lee|Ann|Monday|22:00:00|06:00:00|Cook|Night|Grill|Keys|1",
                            "-1|**Unassigned**||Sunday|08:00:00|08:00:00|||||14"));

    const QStringList before = allRows();
    session.gdt_CurrentDate = march(9);
    prompter.expect("The current default schedule is 14 days long. Any existing schedule entries from Monday "
                    "Mar 09, 2026 to Sunday Mar 22, 2026 will be replaced. Continue?",
                    Answer::Yes);
    EXPECT_TRUE(getDefaultSchedule(context));
    EXPECT_THAT(
        rows("SELECT * FROM sched WHERE sname = 'Main' AND sday >= '2026-03-09' ORDER BY schedid"),
        ElementsAre(
            "6|1|O'Lee|Ann|2026-03-09|2026-03-09 22:00:00|2026-03-10 06:00:00|Cook|Night|Grill|Keys|Main",
            "7|-1|**Unassigned**||2026-03-22|2026-03-22 08:00:00|2026-03-22 08:00:00|||||Main"));
    EXPECT_TRUE(session.gb_ScheduleChanged);

    EXPECT_EQ(session.undo->label, "Undo Get Default Schedule");
    RestoreUndo(context);
    EXPECT_EQ(allRows(), before);
}

TEST_F(DefaultScheduleTest, RowsWithoutATimeOrOutsideTheCycleAreSkippedWhateverItsLength)
{
    db.InsertRecs("INSERT INTO scheddefault (personid, strttime, endtime, daynum) VALUES "
                  "(1, '09:00:00', '17:00:00', 7), (1, '09:00:00', '17:00:00', 8), (1, NULL, '17:00:00', 2), "
                  "(1, '09:00:00', 'noon', 2), (1, '09:00:00', '17:00:00', NULL)");
    const QString days = "SELECT sday FROM sched WHERE sname = 'Main' ORDER BY sday";

    options.gi_defaultschedlength = 0;
    EXPECT_TRUE(get());
    EXPECT_THAT(rows(days), ElementsAre("2026-03-14"));

    options.gi_defaultschedlength = 8;
    EXPECT_TRUE(get());
    EXPECT_THAT(rows(days), ElementsAre("2026-03-14", "2026-03-15"));

    // A cycle beyond the calendar's last day is not cut short: the command stores nothing.
    options.gi_defaultschedlength = std::numeric_limits<int>::max();
    prompter.expect(outsideCalendar);
    EXPECT_FALSE(getDefaultSchedule(context));
    EXPECT_THAT(rows(days), ElementsAre("2026-03-14", "2026-03-15"));
}

TEST_F(DefaultScheduleTest, SavingAnEmptyWeekLeavesItBlank)
{
    addEntry(ann, march(9), "09:00", "17:00");
    save();
    EXPECT_TRUE(hasDefaultSchedule(db));

    session.gdt_CurrentDate = march(15);
    save();
    prompter.expect("The current default weekly schedule is blank.");
    EXPECT_FALSE(getDefaultSchedule(context));
}

TEST_F(DefaultScheduleTest, ARefusalOrAFailureChangesNothing)
{
    addEntry(ann, march(9), "09:00", "17:00");
    save();
    addEntry(ann, march(10), "09:00", "17:00");
    const QStringList before = allRows();
    const auto tryBoth = [&](const QString &message, Answer answer = Answer::Ok) {
        prompter.expectStart(message, answer);
        saveAsDefaultSchedule(context);
        prompter.expectStart(message, answer);
        EXPECT_FALSE(getDefaultSchedule(context));
    };
    tryBoth("", Answer::No);

    refuseWrites("INSERT", "scheddefault", "new.daynum = 3");
    prompter.expectStart("Sunday is designated", Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW(saveAsDefaultSchedule(context), ReportedFailure);

    refuseWrites("INSERT", "sched");
    prompter.expectStart("The current default schedule is ", Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW(getDefaultSchedule(context), ReportedFailure);

    becomeUser({});
    tryBoth(noPermission);
    session.closeSchedule();
    tryBoth("No schedule file is open.");

    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.undo);
}

TEST_F(DefaultScheduleTest, AFailedReadIsNotTakenForAnEmptyWeek)
{
    addEntry(ann, march(9), "09:00", "17:00");
    save();
    breakTable("sched");
    prompter.expectStart("Sunday is designated", Answer::Yes);
    prompter.expectStart(readFailed);
    prompter.expectStart("Error occurred creating default weekly schedule, ");
    saveAsDefaultSchedule(context);
    EXPECT_TRUE(hasDefaultSchedule(db));

    breakTable("scheddefault");
    prompter.expectStart(readFailed);
    prompter.expectStart("Error occurred while getting default weekly schedule, ");
    EXPECT_FALSE(getDefaultSchedule(context));
}

} // namespace
} // namespace ombrivel
