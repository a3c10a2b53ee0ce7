#include "PayrollWindowTest.h"
#include "printing/ui/ReportWindow.h"
#include "support/Documents.h"

#include <QDateEdit>
#include <QFile>

namespace ombrivel {
namespace {

using testing::IsSupersetOf;

using OvertimeTest = PayrollWindowTest;

TEST_F(OvertimeTest, PaysTheHoursAboveTheThresholdAtTheFactor)
{
    ChildWindow *overtime = startWith("mnuPayrollwithOvertime");
    // 14.5 x 10.01 = 145.145, and 40 x 20 + 5 x 30 = 950
    EXPECT_THAT(rowsOf(overtime, "paylistview"),
                ElementsAre("Lee, Ann|14.50|2|$145.15", "Orr, Cy|4.00|1|$0.00", "Ray, Bob|45.00|5|$950.00",
                            "Total|63.50|8|$1,095.15"));
    EXPECT_THAT(pdfLines(savedPdf()),
                IsSupersetOf({"Payroll with Overtime Sun Mar 08, 2026 - Sat Mar 14, 2026",
                              "Ray, Bob 45.00 5 $950.00", "Total 63.50 8 $1,095.15"}));

    options.gs_WeekStartDay = "Monday";
    pickDate(overtime, "startdate", march(15));
    EXPECT_EQ(textOf(overtime, "WeekLabel"), "Mon Mar 09, 2026 - Sun Mar 15, 2026");
    EXPECT_EQ(textOf(overtime, "total"), "$1,095.15");
    choose(overtime, "personcombo", "Ray, Bob");
    EXPECT_THAT(refreshed(overtime), ElementsAre("Ray, Bob|55.00|6|$1,250.00", "Total|55.00|6|$1,250.00"));

    db.UdateRecs("UPDATE person SET active = 0");
    EXPECT_THAT(refreshed(overtime), IsEmpty());
    EXPECT_EQ(textOf(overtime, "total"), "$0.00");
}

TEST_F(OvertimeTest, TheFactorBoxAndTheOptionAgreeWhicheverWasChanged)
{
    ChildWindow *overtime = startWith("mnuPayrollwithOvertime");
    activate(window());
    const auto leaveBox = [&] { press(find(overtime, "OverTimeFactor"), Qt::Key_Tab); };

    type(overtime, "OverTimeFactor", "2");
    trigger("mnurefresh");
    EXPECT_EQ(textOf(overtime, "total"), "$1,145.15");

    options.gd_OvertimeFactor = 3;
    leaveBox();
    trigger("mnurefresh");
    EXPECT_EQ(textOf(overtime, "OverTimeFactor"), "3.00");
    EXPECT_EQ(textOf(overtime, "total"), "$1,245.15");

    const std::pair<const char *, double> entries[] = {{"1.255", 1.26}, {"", 1}, {"x.5.", 0.5}, {"0.001", 1}};
    for (const auto &[typed, factor] : entries) {
        type(overtime, "OverTimeFactor", typed);
        leaveBox();
        EXPECT_EQ(options.gd_OvertimeFactor, factor) << typed;
    }
}

TEST_F(OvertimeTest, AFailedReadKeepsTheFiguresUnderTheirOwnWeek)
{
    ChildWindow *overtime = startWith("mnuPayrollwithOvertime");
    pickDate(overtime, "startdate", march(20));
    breakTable("sched");
    prompter.expectStart(readFailed);
    prompter.expectStart("Unable to create the Payroll report. [Payroll with overtime] error: ");
    EXPECT_EQ(refreshed(overtime).last(), "Total|63.50|8|$1,095.15");
    EXPECT_EQ(textOf(overtime, "heading"), "Payroll with Overtime Sun Mar 08, 2026 - Sat Mar 14, 2026");
}

TEST_F(OvertimeTest, OpensWithoutEmployeesAndWithAFactorOfZero)
{
    db.DeleteRecs("DELETE FROM person");
    ASSERT_TRUE(start());
    options.gd_OvertimeFactor = 0;
    prompter.expect("There are no personnel.");
    ChildWindow *overtime = open("mnuPayrollwithOvertime");
    EXPECT_THAT(itemsOf(overtime, "personcombo"), ElementsAre("All"));
    EXPECT_EQ(textOf(overtime, "OverTimeFactor"), "1.00");
}

class WeeklyPayrollTest : public PayrollWindowTest
{
protected:
    QStringList shownRows()
    {
        return tableRows(*static_cast<ReportWindow *>(child(Form::ReportWeeklyPayroll))->document());
    }

    const QString headings = "Employee|Hours|Shifts|Rate|Regular|Overtime|Total";
};

TEST_F(WeeklyPayrollTest, SplitsEachWeekByItselfAndSumsThemOnTheLastPage)
{
    ChildWindow *report = startWith("mnuweeklypayroll");
    EXPECT_EQ(find<QDateEdit>(report, "startdate")->date(), march(8));
    EXPECT_THAT(shownRows(), ElementsAre(headings, "Lee, Ann|14.50|2|$10.01|$145.15|$0.00|$145.15",
                                         "Orr, Cy|4.00|1||$0.00|$0.00|$0.00",
                                         "Ray, Bob|45.00|5|$20.00|$800.00|$150.00|$950.00",
                                         "Total|63.50|8||$945.15|$150.00|$1095.15"));

    options.gb_CheckConflictAllSchedules = true;
    type(report, "NWeeks", "2x");
    click(report, "refreshbutton");
    const QString path = savedPdf();
    EXPECT_EQ(pdfPages(path).size(), 3);
    EXPECT_THAT(pdfLines(path), IsSupersetOf({"Weekly Payroll Report - Sun Mar 08, 2026 to Sat Mar 14, 2026",
                                              "Ray, Bob 45.00 5 $20.00 $800.00 $150.00 $950.00",
                                              "Weekly Payroll Report - Sun Mar 15, 2026 to Sat Mar 21, 2026",
                                              "Lee, Ann 0.00 0 $10.01 $0.00 $0.00 $0.00",
                                              "Ray, Bob 10.00 1 $20.00 $200.00 $0.00 $200.00",
                                              "Payroll Totals from - Sun Mar 08, 2026 to Sat Mar 21, 2026",
                                              "Ray, Bob 55.00 6 $20.00 $1000.00 $150.00 $1150.00",
                                              "Total 73.50 9 $1145.15 $150.00 $1295.15"}));
}

TEST_F(WeeklyPayrollTest, AChosenEmployeeIsListedEvenWhenNoLongerActive)
{
    ChildWindow *report = startWith("mnuweeklypayroll");
    choose(report, "employeeCombo", "Ray, Bob");
    db.UdateRecs("UPDATE person SET active = 0");
    type(report, "NWeeks", "52");
    click(report, "refreshbutton");
    EXPECT_EQ(shownRows().size(), 53 * 3);
    EXPECT_EQ(shownRows().last(), "Total|55.00|6||$1000.00|$150.00|$1150.00");
}

TEST_F(WeeklyPayrollTest, ARefusedOrFailedBuildKeepsTheDocumentAndWritesNoFile)
{
    ChildWindow *report = startWith("mnuweeklypayroll");
    const QStringList before = shownRows();
    choose(report, "employeeCombo", "Lee, Ann");
    db.DeleteRecs("DELETE FROM person WHERE personid = ?", {ann});

    const std::pair<const char *, const char *> refusals[] = {{"53", "Number of weeks must be less than 53"},
                                                              {"0", "Startdate must be before enddate"},
                                                              {"", "Startdate must be before enddate"},
                                                              {"1", "There are no employees."}};
    for (const auto &[weeks, message] : refusals) {
        type(report, "NWeeks", weeks);
        prompter.expect(message);
        click(report, "refreshbutton");
    }

    choose(report, "employeeCombo", "All");
    breakTable("sched");
    const QString path = account.dataFolder() + "/payroll.rtf";
    desktop.paths.append(path);
    prompter.expectStart(readFailed);
    trigger("mnuExportReportRtf");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(shownRows(), before);
}

} // namespace
} // namespace ombrivel
