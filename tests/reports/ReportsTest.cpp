#include "reports/MonthlyReport.h"
#include "reports/StaffReports.h"
#include "reports/WeeklyReports.h"
#include "support/DataTest.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

const Table &tableOf(const Document &document, std::size_t chapter = 0)
{
    return std::get<Table>(document.chapters.at(chapter).blocks.front());
}

QStringList body(const Document &document)
{
    return tableRows(document).mid(1);
}

class ReportsTest : public DataTest
{
protected:
    // Sunday the 8th and Monday the 9th.
    ReportsTest() { options.gi_ReportNumDays = 2; }

    const ReportFont font;
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 bob = addPerson({.lname = "Fox", .fname = "Bob"});
};

TEST_F(ReportsTest, ByPositionGroupsWithoutRegardToCaseAndOrdersByStartThenName)
{
    addEntry(ann, march(9), "09:00", "17:00", {.position = "cook"});
    addEntry(bob, march(9), "09:00", "12:00", {.position = "Cook"});
    addEntry(ann, march(8), "22:00", "06:00", {.position = "Cook"});
    addEntry(bob, march(8), "10:00", "11:00");
    addEntry(bob, march(10), "10:00", "11:00", {.position = "Later"});
    addEntry(bob, march(9), "10:00", "11:00", {.position = "Elsewhere", .sname = "Other"});
    addEntry(unassignedId, march(9), "10:00", "11:00", {.position = "Open"});

    const Document report = buildweekposreport(context, font);
    EXPECT_EQ(report.chapters.front().title, "Main - Sunday Mar 08, 2026 to Monday Mar 09, 2026");
    EXPECT_THAT(
        tableRows(report),
        ElementsAre("Position|Sun\nMar 8|Mon\nMar 9", "|Fox, Bob\n10:00am-11:00am|",
                    "Cook|Lee, Ann\n10:00pm-6:00am|Fox, Bob\n9:00am-12:00pm\n\nLee, Ann\n9:00am-5:00pm"));
}

TEST_F(ReportsTest, TheOptionsChooseThePartsOfAnEntryAndWhatSeparatesThem)
{
    addEntry(ann, march(8), "09:00", "17:00", {.position = "Cook", .shift = "Day", .section = "Bar"});
    addEntry(bob, march(8), "10:00", "18:00", {.position = "Cook", .section = "Patio"});
    const auto cell = [&] { return tableOf(buildweekposreport(context, font)).rows.at(0).cells.at(1).text; };

    options.gb_RepWeekPosShift = options.gb_RepWeekPosSection = true;
    EXPECT_EQ(cell(), "Lee, Ann\n9:00am-5:00pm\nDay\nBar\n\nFox, Bob\n10:00am-6:00pm\nPatio");
    options.gb_RepWeekPosSingleLine = true;
    options.gi_RepWeekPosPadding = 0;
    options.gs_ReportTimeFormat = "HH:MM";
    options.gs_ReportNameFormat = nameFormatSample(NameFormat::InitialDotLast);
    EXPECT_EQ(cell(), "A. Lee  09:00-17:00  Day  Bar\nB. Fox  10:00-18:00  Patio");
    options.gb_RepWeekPosTime = options.gb_RepWeekPosShift = options.gb_RepWeekPosSection = false;
    EXPECT_EQ(cell(), "A. Lee\nB. Fox");
}

TEST_F(ReportsTest, FiltersNarrowTheEntries)
{
    options.gb_RepWeekPosTime = false;
    options.gb_ReportUnassigned = true;
    addEntry(ann, march(8), "09:00", "17:00", {.position = "Cook", .shift = "Chef's"});
    addEntry(ann, march(9), "09:00", "17:00", {.position = "Host"});
    addEntry(unassignedId, march(9), "09:00", "17:00", {.position = "Cook", .shift = "CHEF'S"});

    EXPECT_THAT(body(buildweekposreport(context, font, {.shift = "Chef's"})),
                ElementsAre("Cook|Lee, Ann|**Unassigned**"));
    EXPECT_THAT(body(buildweekposreport(context, font, {.personid = ann})),
                ElementsAre("Cook|Lee, Ann|", "Host||Lee, Ann"));
    EXPECT_THAT(body(buildweekposreport(context, font, {.personid = bob})), IsEmpty());
}

TEST_F(ReportsTest, TheDaysFollowTheOptionsWhateverTheyHold)
{
    const auto columns = [&] { return tableOf(buildweekposreport(context, font)).columns; };
    options.gi_ReportNumDays = 0;
    ASSERT_EQ(columns().size(), 8);
    EXPECT_EQ(columns()[0].width, 1440);
    EXPECT_EQ(columns()[7].width, 1238);
    options.gi_ReportNumDays = 1'000'000;
    FixtureRows(db).UdateRecs("UPDATE sched SET sday = '2026-03-99' WHERE schedid = ?",
                              {addEntry(ann, march(9), "09:00", "10:00")});
    EXPECT_EQ(columns().size(), 46);

    options.gi_ReportNumDays = 1;
    options.gs_WeekStartDay = "Monday";
    EXPECT_EQ(buildweekposreport(context, font).chapters.front().title, "Main - Monday Mar 09, 2026");
}

TEST_F(ReportsTest, DaysOfAFixedWidthRunOnToFurtherPages)
{
    addEntry(ann, march(12), "09:00", "17:00");
    options.gi_ReportNumDays = 5;
    options.gb_ReportFitToPage = false;
    options.gi_ReportColumnWidth = 2;

    const Document report = weeklyReportByEmployee(context, font);
    EXPECT_THAT(tableRows(report),
                ElementsAre("Employee|Sun\nMar 8|Mon\nMar 9|Tue\nMar 10", "Lee, Ann|||",
                            "Employee|Wed\nMar 11|Thu\nMar 12", "Lee, Ann||9:00am-5:00pm"));
    EXPECT_EQ(tableOf(report, 1).columns.back().width, 2880);

    options.gi_ReportColumnWidth = 1e300;
    EXPECT_EQ(weeklyReportByEmployee(context, font).chapters.size(), 5);
}

TEST_F(ReportsTest, ByEmployeeHasARowForEachPersonWithEntriesAndSumsTheirHours)
{
    const qint64 namesake = addPerson({.lname = "Lee", .fname = "Ann", .active = false});
    const qint64 deleted = addPerson({.lname = "Gone", .fname = "Al"});
    addEntry(ann, march(8), "22:00", "06:00", {.lname = "Maiden", .position = "Cook"});
    addEntry(ann, march(9), "13:00", "13:20");
    addEntry(namesake, march(9), "09:00", "10:00");
    addEntry(deleted, march(9), "09:00", "11:00");
    addEntry(unassignedId, march(8), "09:00", "10:00");
    db.DeleteRecs("DELETE FROM person WHERE personid = ?", {deleted});
    options.gb_RepWeekEmpTotalHrs = options.gb_ReportUnassigned = true;

    const Document report = weeklyReportByEmployee(context, font);
    EXPECT_EQ(report.chapters.front().title, "Main - 3/8/2026 to 3/9/2026");
    EXPECT_THAT(tableRows(report),
                ElementsAre("Employee|Sun\nMar 8|Mon\nMar 9|Hours", "Gone, Al||9:00am-11:00am|2.00",
                            "Lee, Ann|10:00pm-6:00am\nCook|1:00pm-1:20pm|8.33",
                            "Lee, Ann||9:00am-10:00am|1.00", "**Unassigned**|9:00am-10:00am||"));
}

TEST_F(ReportsTest, ByEmployeeListsIdleEmployeesOnRequestAndNeverHidesAnEntry)
{
    addPerson({.lname = "Retired", .active = false});
    addEntry(ann, march(8), "09:00", "17:00", {.position = "Cook"});
    options.gb_RepWeekEmpAllEmployees = true;
    options.gb_RepWeekEmpTime = false;
    EXPECT_THAT(body(weeklyReportByEmployee(context, font)), ElementsAre("Fox, Bob||", "Lee, Ann|Cook|"));

    options.gb_RepWeekEmpPosition = false;
    EXPECT_THAT(body(weeklyReportByEmployee(context, font, {.personid = ann})),
                ElementsAre("Lee, Ann|9:00am-5:00pm|"));
}

TEST_F(ReportsTest, ByShiftDropsNoEntry)
{
    addShift("Evening", "16:00", "22:00");
    addShift("Noon", "11:00", "15:00");
    addShift("Morning", "06:00", "12:00");
    addEntry(ann, march(8), "16:00", "22:00", {.position = "Cook", .shift = "EVENING", .section = "Bar"});
    addEntry(bob, march(8), "06:00", "12:00", {.shift = "Morning"});
    addEntry(bob, march(9), "06:00", "12:00", {.shift = "Brunch"});
    addEntry(ann, march(9), "06:00", "12:00");
    options.gb_RepWeekShiftTime = false;

    EXPECT_THAT(body(weeklyReportByShift(context, font)),
                ElementsAre("Morning|Fox, Bob|", "Noon||", "Evening|Lee, Ann\nCook\nBar|", "Brunch||Fox, Bob",
                            "(No shift)||Lee, Ann"));
    EXPECT_THAT(body(weeklyReportByShift(context, font, {.shift = "Noon"})), ElementsAre("Noon||"));
    options.gb_RepWeekShiftSchedOnly = true;
    EXPECT_THAT(body(weeklyReportByShift(context, font, {.personid = bob})),
                ElementsAre("Morning|Fox, Bob|", "Brunch||Fox, Bob"));
}

TEST_F(ReportsTest, TheMonthShowsEntriesUnderTheirDaysInNeighbouringMonthsToo)
{
    addEntry(ann, march(2), "09:00", "17:00", {.position = "Cook", .shift = "Day", .section = "Bar"});
    addEntry(bob, QDate(2026, 4, 4), "09:00", "10:00");

    const Document report = monthlyReport(context, font, march(20));
    EXPECT_EQ(report.chapters.front().title, "Main - March 2026 (3/1/2026 to 4/4/2026)");
    EXPECT_EQ(tableOf(report).rows.front().cells.at(1).text, "2\nLee, Ann\n9:00am-5:00pm\nCook\nBar");
    EXPECT_EQ(tableOf(report).rows.back().cells.at(6).text, "4\nFox, Bob\n9:00am-10:00am");
}

TEST_F(ReportsTest, TheStaffReportsShowActiveEmployeesAndNothingPrivate)
{
    addPerson({.lname = "Retired", .active = false});
    db.UdateRecs(
        "UPDATE person SET empid = 'E7', primpos = 'Cook', doh = '2020-05-04', addr = '1 Elm St', "
        "city = 'Salem', state = 'OR', zip = '97301', phone = '111', cellphone = '222', pager = '333', "
        "email = 'ann@example.com', lnote = 'Has keys', hourlyrate = 17.5, hoursperweek = 32, "
        "skilllevel = 4, ssn = 'secret', license = 'secret', dob = '1990-01-02' WHERE personid = ?",
        {ann});
    EXPECT_THAT(tableRows(phoneList(context, font)),
                ElementsAre("Name|Phone|Cell Phone|Pager", "Fox, Bob|||", "Lee, Ann|111|222|333"));

    const QString details = "Lee, Ann|Cook\nEmp. ID: E7\nHired: 5/4/2020|1 Elm St\nSalem, OR 97301|"
                            "Phone: 111\nCell Phone: 222\nPager: 333\nann@example.com|Has keys";
    EXPECT_EQ(body(employeeReport(context, font).value()).back(),
              details + "|Hourly Rate: $17.50\nHours per Week: 32\nSkill Level: 4");
    becomeUser({Right::EmployeeView});
    EXPECT_THAT(body(employeeReport(context, font).value()), ElementsAre("Fox, Bob||||", details));

    becomeUser({Right::Payroll});
    prompter.expect(noPermission);
    EXPECT_FALSE(employeeReport(context, font));
}

} // namespace
} // namespace ombrivel
