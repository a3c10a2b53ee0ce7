#include "core/Entry.h"
#include "employees/EmployeeLists.h"
#include "payroll/DailySales.h"
#include "schedule/AddEntry.h"
#include "schedule/Clipboard.h"
#include "schedule/EditEntry.h"
#include "schedulefiles/DefaultSchedule.h"
#include "setup/StaffingLevels.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"
#include "tools/AutoSchedule.h"
#include "tools/ScheduleCopy.h"

namespace ombrivel {
namespace {

/// A Friday, and the week that holds it ends on a day that has no stored form.
const QDate lastDay(9999, 12, 31);
/// A Friday, and the week that holds it begins on such a day.
const QDate firstDay(100, 1, 1);

/// The fields that hold a day or a date-time, and the form that each must have when it is not NULL.
struct StoredField
{
    const char *table;
    const char *field;
    bool withTime;
};

const StoredField storedFields[] = {
    {"sched", "sday", false},
    {"sched", "strttime", true},
    {"sched", "endtime", true},
    {"schedpaste", "strttime", true},
    {"schedpaste", "endtime", true},
    {"daynote", "sday", false},
    {"person", "dob", false},
    {"person", "doh", false},
    {"person", "enddate", false},
    {"employeeleave", "sday", false},
    {"employeeleavetemp", "sday", false},
};

class CalendarEndsTest;

/// A command on a day at one end of the calendar.
struct EndCase
{
    const char *name;
    QDate day; ///< The current day.
    std::function<void(CalendarEndsTest &test)> arrange;
    std::function<void(CalendarEndsTest &test)> command;
    QString question; ///< Asked, and answered with `answer`, before the message.
    Answer answer;
    QString message;
    bool changes;
};

class CalendarEndsTest : public DataTest, public testing::WithParamInterface<EndCase>
{
public:
    CalendarEndsTest() { options.gs_WeekStartDay = "Sunday"; }

    /// Each stored day or date-time that is not in the form "2026-03-09" or "2026-03-09 22:00:00".
    QStringList malformedDays()
    {
        QStringList found;
        for (const StoredField &stored : storedFields) {
            const QString day = "[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]";
            const QString pattern = stored.withTime ? day + " [0-2][0-9]:[0-5][0-9]:[0-5][0-9]" : day;
            const QString form = QString(stored.withTime ? "datetime(%1)" : "date(%1)").arg(stored.field);
            found += rows(QString("SELECT '%1.%2', quote(%2) FROM %1 WHERE %2 IS NOT NULL "
                                  "AND (NOT %2 GLOB ? OR %3 IS NOT %2 OR %2 < '0100-01-01') ORDER BY rowid")
                              .arg(stored.table, stored.field, form),
                          {pattern});
        }
        return found;
    }

    void addDefault(int daynum, const char *start, const char *end)
    {
        db.InsertRecs("INSERT INTO scheddefault (personid, lname, fname, strttime, endtime, daynum) "
                      "VALUES (?, 'Lee', 'Ann', ?, ?, ?)",
                      {ann, at(start), at(end), daynum});
    }

    using DataTest::addEntry;
    using DataTest::context;
    using DataTest::db;
    using DataTest::options;
    using DataTest::rows;

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
};

CopySide sideOn(QDate day)
{
    return {"Main", day, DateRange::oneDay(day)};
}

void nothing(CalendarEndsTest &) {}

void nightOnMarch9(CalendarEndsTest &test)
{
    test.addEntry(test.ann, march(9), "22:00", "06:00");
}

void dayOnTheLastDay(CalendarEndsTest &test)
{
    test.addEntry(test.ann, lastDay, "09:00", "17:00");
}

Entry theEntry(CalendarEndsTest &test)
{
    return readEntries(test.db, "ORDER BY schedid").front();
}

const EndCase endCases[] = {
    {"AddPassingMidnightOnTheLastDay",
     lastDay,
     nothing,
     [](CalendarEndsTest &test) {
         EXPECT_FALSE(addToSchedule(test.context, {test.ann}, {at("22:00"), at("06:00")}));
     },
     {},
     {},
     outsideCalendar,
     false},
    {"AddWithinTheLastDay",
     lastDay,
     nothing,
     [](CalendarEndsTest &test) {
         EXPECT_TRUE(addToSchedule(test.context, {test.ann}, {at("09:00"), at("17:00")}));
     },
     {},
     {},
     {},
     true},
    // The day's overlap check read no entries of the last day.
    {"AddOverAnEntryOfTheLastDay",
     lastDay,
     dayOnTheLastDay,
     [](CalendarEndsTest &test) {
         EXPECT_FALSE(addToSchedule(test.context, {test.ann}, {at("12:00"), at("14:00")}));
     },
     {},
     {},
     "Lee, Ann is aleady scheduled for that time.",
     false},
    {"EditToPassMidnightOnTheLastDay",
     lastDay,
     dayOnTheLastDay,
     [](CalendarEndsTest &test) {
         const EntryEdit edit{.newTimes = TimeSpan::onDay(lastDay, at("22:00"), at("06:00"))};
         EXPECT_EQ(saveEditedEntry(test.context, theEntry(test), edit), EditOutcome::Stopped);
     },
     {},
     {},
     outsideCalendar,
     false},
    {"PasteANightEntryOntoTheLastDay",
     lastDay,
     [](CalendarEndsTest &test) {
         nightOnMarch9(test);
         const Entry night = theEntry(test);
         ASSERT_TRUE(copyEntries(test.context, std::span(&night, 1)));
     },
     [](CalendarEndsTest &test) { pasteEntries(test.context); },
     {},
     {},
     outsideCalendar,
     false},
    {"CopyNightEntriesOntoTheLastDay", lastDay, nightOnMarch9,
     [](CalendarEndsTest &test) {
         copySchedule(test.context, {CopyRequest::Mode::Day, sideOn(march(9)), sideOn(lastDay)});
     },
     "Copy schedule from 3/9/2026 to 12/31/9999 ?", Answer::Ok, outsideCalendar, false},
    // No question names a week that runs beyond the calendar.
    {"CopyAWeekOntoTheLastWeek",
     lastDay,
     [](CalendarEndsTest &test) { test.addEntry(test.ann, march(14), "09:00", "17:00"); },
     [](CalendarEndsTest &test) {
         copySchedule(test.context, {CopyRequest::Mode::Week, sideOn(march(9)), sideOn(lastDay)});
     },
     {},
     {},
     outsideCalendar,
     false},
    {"CopyAWeekOntoTheFirstWeek",
     firstDay,
     [](CalendarEndsTest &test) { test.addEntry(test.ann, march(14), "09:00", "17:00"); },
     [](CalendarEndsTest &test) {
         const CopySide firstWeek{"Main", firstDay.addDays(-5), {firstDay.addDays(-5), firstDay.addDays(1)}};
         copySchedule(test.context, {CopyRequest::Mode::Week, sideOn(march(9)), firstWeek});
     },
     {},
     {},
     outsideCalendar,
     false},
    {"CopyTheFirstWeekOntoAnother",
     march(9),
     nothing,
     [](CalendarEndsTest &test) {
         copySchedule(test.context, {CopyRequest::Mode::Week, sideOn(firstDay), sideOn(march(9))});
     },
     {},
     {},
     outsideCalendar,
     false},
    {"SalesOfTheFirstWeek",
     firstDay,
     nothing,
     [](CalendarEndsTest &test) {
         EXPECT_FALSE(storeWeekSales(test.context, firstDay, {Money(), Money()}));
     },
     {},
     {},
     outsideCalendar,
     false},
    {"SalesOfTheLastWeek",
     lastDay,
     nothing,
     [](CalendarEndsTest &test) {
         EXPECT_FALSE(storeWeekSales(test.context, lastDay, {Money(), Money()}));
     },
     {},
     {},
     outsideCalendar,
     false},
    // The cycle is never cut off at the last day, which would leave out the entries of the week's last day.
    {"GetADefaultInTheLastWeek",
     lastDay,
     [](CalendarEndsTest &test) {
         test.addDefault(6, "09:00", "17:00");
         test.addDefault(7, "09:00", "17:00");
     },
     [](CalendarEndsTest &test) { EXPECT_FALSE(getDefaultSchedule(test.context)); },
     {},
     {},
     outsideCalendar,
     false},
    // A week that begins on Saturday ends on the last day.
    {"GetADefaultThatPassesMidnightOnTheLastDay", lastDay,
     [](CalendarEndsTest &test) {
         test.options.gs_WeekStartDay = "Saturday";
         test.addDefault(7, "22:00", "06:00");
     },
     [](CalendarEndsTest &test) { EXPECT_FALSE(getDefaultSchedule(test.context)); },
     "The current default schedule is 7 days long. Any existing schedule entries from Saturday Dec 25, 9999 "
     "to "
     "Friday Dec 31, 9999 will be replaced. Continue?",
     Answer::Yes, outsideCalendar, false},
    {"SaveTheLastWeekAsDefault",
     lastDay,
     nothing,
     [](CalendarEndsTest &test) { saveAsDefaultSchedule(test.context); },
     {},
     {},
     outsideCalendar,
     false},
    {"GetADefaultInTheFirstWeek",
     firstDay,
     [](CalendarEndsTest &test) { test.addDefault(2, "09:00", "17:00"); },
     [](CalendarEndsTest &test) { EXPECT_FALSE(getDefaultSchedule(test.context)); },
     {},
     {},
     outsideCalendar,
     false},
    {"SaveTheFirstWeekAsDefault",
     firstDay,
     nothing,
     [](CalendarEndsTest &test) { saveAsDefaultSchedule(test.context); },
     {},
     {},
     outsideCalendar,
     false},
    {"GatherTheLastWeeksStaffing",
     lastDay,
     nothing,
     [](CalendarEndsTest &test) { EXPECT_FALSE(gatherLevels(test.context)); },
     {},
     {},
     outsideCalendar,
     false},
    {"FillTheLastWeek",
     lastDay,
     nothing,
     [](CalendarEndsTest &test) {
         const AutoRun run{AutoRun::Kind::Fill, test.context.weekOf(lastDay)};
         if (mayRun(test.context, run))
             RunAutoSchedule(test.context, run);
     },
     {},
     {},
     outsideCalendar,
     false},
    {"LeaveRunningPastTheLastDay",
     lastDay,
     nothing,
     [](CalendarEndsTest &test) {
         EXPECT_FALSE(EmployeeLists::stored(test.context, test.ann)
                          .addLeave({lastDay, lastDay.addDays(1)}, "Vacation"));
     },
     {},
     {},
     outsideCalendar,
     false},
    {"RepairAnEndBeforeTheStartOnTheLastDay",
     lastDay,
     [](CalendarEndsTest &test) {
         dayOnTheLastDay(test);
         FixtureRows(test.db).UdateRecs(
             "UPDATE sched SET strttime = '9999-12-31 22:00:00', endtime = '9999-12-31 06:00:00'");
     },
     [](CalendarEndsTest &test) { EXPECT_EQ(repairEndTimes(test.db), 0); },
     {},
     {},
     {},
     false},
};

TEST_P(CalendarEndsTest, ACommandStoresOnlyDaysInTheStoredForm)
{
    const EndCase &end = GetParam();
    session.gdt_CurrentDate = end.day;
    end.arrange(*this);
    const QStringList before = allRows();
    if (!end.question.isEmpty())
        prompter.expect(end.question, end.answer);
    if (!end.message.isEmpty())
        prompter.expect(end.message);
    end.command(*this);
    if (!end.changes) {
        EXPECT_EQ(allRows(), before);
    }
    EXPECT_THAT(malformedDays(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, CalendarEndsTest, testing::ValuesIn(endCases),
                         [](const testing::TestParamInfo<EndCase> &info) { return info.param.name; });

} // namespace
} // namespace ombrivel
