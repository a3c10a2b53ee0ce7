#include "printing/ui/ReportWindow.h"
#include "support/Documents.h"
#include "support/WindowTest.h"
#include "widgets/ListView.h"

#include <QHeaderView>

namespace ombrivel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class LeaveViewsTest : public WindowTest
{
protected:
    static QStringList pageOf(ChildWindow *month)
    {
        return tableRows(*dynamic_cast<ReportWindow &>(*month).document());
    }

    const qint64 bo = addPerson({.lname = "Ortiz", .fname = "Bo"});
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 inactive = addPerson({.lname = "Gray", .fname = "Cy", .active = false});
};

TEST_F(LeaveViewsTest, TheListShowsTheRunsOfEachPeriodUnderItsTitle)
{
    for (const int day : {7, 8, 9})
        addLeave(ann, march(day));
    addLeave(ann, march(10), "Sick");
    addLeave(bo, QDate(2025, 12, 31));
    addLeave(bo, QDate(2026, 1, 1));
    addLeave(inactive, march(9));
    ASSERT_TRUE(start());
    ChildWindow *list = open("mnuemployeeleavelist");

    const QString vacation = "Lee, Ann|Vacation|Mar 07, 2026 - Mar 09, 2026";
    const QString sick = "Lee, Ann|Sick|Mar 10, 2026";
    const QString newYear = "Ortiz, Bo|Vacation|Jan 01, 2026";
    const struct
    {
        const char *option;
        QString title;
        QStringList lines;
    } periods[] = {
        {"dayoption", " for 3/9/2026", {"Lee, Ann|Vacation|Mar 09, 2026"}},
        {"weekoption",
         " for the week of Mar 08, 2026",
         {"Lee, Ann|Vacation|Mar 08, 2026 - Mar 09, 2026", sick}},
        {"monthoption", " for March 2026", {vacation, sick}},
        {"yearoption", " for 2026", {vacation, sick, newYear}},
        {"RangeOption", " from Jan 01, 2026 to Dec 31,2026", {vacation, sick, newYear}},
        {"alloption", "", {vacation, sick, "Ortiz, Bo|Vacation|Dec 31, 2025 - Jan 01, 2026"}},
    };
    for (const auto &period : periods) {
        click(list, period.option);
        EXPECT_EQ(textOf(list, "Label3"), "Employee leave" + period.title + " - All Employees");
        EXPECT_EQ(rowsOf(list, "leavelistview"), period.lines) << period.option;
    }

    choose(list, "personcombo", "Lee, Ann");
    EXPECT_EQ(textOf(list, "Label3"), "Employee leave - Lee, Ann");
    EXPECT_THAT(rowsOf(list, "leavelistview"), ElementsAre(vacation, sick));
}

TEST_F(LeaveViewsTest, TheListSortsByTheFullDateAndPrintsAsSorted)
{
    addLeave(ann, QDate(2025, 4, 1));
    addLeave(bo, QDate(1999, 12, 1));
    ASSERT_TRUE(start());
    ChildWindow *list = open("mnuemployeeleavelist");
    click(list, "alloption");

    auto *view = find<ListView>(list, "leavelistview");
    clickHeading(view, 2);
    desktop.paths = {account.path("leave.rtf")};
    trigger("mnuExportReportRtf");

    EXPECT_THAT(rtfText(account.path("leave.rtf")).toStdString(),
                HasSubstr("Employee leave - All Employees Name Type of Leave Date "
                          "Ortiz, Bo Vacation Dec 01, 1999 Lee, Ann Vacation Apr 01, 2025"));

    click(list, "refreshbutton");
    EXPECT_EQ(view->text(0, 0), "Lee, Ann");
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_FALSE(view->horizontalHeader()->isSortIndicatorShown());
}

TEST_F(LeaveViewsTest, TheMonthShowsEverybodysLeaveOnItsDays)
{
    addLeave(bo, march(2), "Sick");
    addLeave(ann, march(2));
    addLeave(inactive, march(3));
    addLeave(ann, QDate(2026, 4, 4));
    db.InsertRecs("INSERT INTO employeeleave (personid, fullname, typeofleave, sday) VALUES (99, 'Gone, Al', "
                  "'Sick', ?)",
                  {march(7)});
    ASSERT_TRUE(start());
    ChildWindow *month = open("mnuemployeeleavemonth");

    EXPECT_EQ(pageOf(month).at(1),
              "1\n|2\nOrtiz, Bo - Sick\nLee, Ann - Vacation|3\nGray, Cy - Vacation|4\n|5\n|6\n|"
              "7\nGone, Al - Sick");
    EXPECT_EQ(pageOf(month).last(), "29\n|30\n|31\n|1\n|2\n|3\n|4\nLee, Ann - Vacation");

    choose(month, "employeeCombo", "Ortiz, Bo");
    EXPECT_EQ(pageOf(month).at(1), "1\n|2\nOrtiz, Bo - Sick|3\n|4\n|5\n|6\n|7\n");

    pickDate(month, "monthdate", QDate(2026, 5, 20));
    EXPECT_THAT(pdfText(savedPdf()).toStdString(),
                StartsWith("Employee Leave - May 2026 - Ortiz, Bo Sunday Monday"));
}

TEST_F(LeaveViewsTest, TheMonthKeepsAFontOfItsOwn)
{
    ASSERT_TRUE(start());
    ChildWindow *month = open("mnuemployeeleavemonth");
    desktop.font = QFont("Liberation Serif", 11);
    trigger("MnuSelectReportFont");
    click(month, "closebutton");

    EXPECT_EQ(options.gi_LeaveMonthFontSize, 11);
    EXPECT_EQ(options.gi_PrintGridFontSize, 8);
}

TEST_F(LeaveViewsTest, AFailedReadIsNeverTakenForNoLeave)
{
    addLeave(ann, march(9));
    ASSERT_TRUE(start());
    ChildWindow *list = open("mnuemployeeleavelist");
    breakTable("employeeleave");

    prompter.expectStart(readFailed);
    prompter.expectStart("Unable to create Employee Leave List, error: ");
    trigger("mnurefresh");
    EXPECT_THAT(rowsOf(list, "leavelistview"), IsEmpty());

    prompter.expectStart(readFailed);
    prompter.expect("Error creating monthly report.");
    open("mnuemployeeleavemonth");
}

} // namespace
} // namespace ombrivel
