#include "PayrollWindowTest.h"
#include "durability/ComputerProcess.h"
#include "printing/ui/ReportWindow.h"
#include "support/Documents.h"
#include "widgets/ListView.h"

#include <QCheckBox>
#include <QComboBox>

namespace ombrivel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class EstimatorTest : public PayrollWindowTest
{
protected:
    ChildWindow *openOnWeek()
    {
        ChildWindow *estimator = startWith("mnupayrollestimator");
        click(estimator, "weekoption");
        return estimator;
    }
};

TEST_F(EstimatorTest, ListsEmployeesAtEachKindOfRate)
{
    ChildWindow *estimator = openOnWeek();
    EXPECT_EQ(textOf(estimator, "heading"), "Payroll estimate listed by employee for 3/9/2026");
    EXPECT_EQ(rowsOf(estimator, "paylistview").last(), "Total|11.50|2|$75.08");

    // 7.5 x 10.01 + 7 x 14 = 173.075
    EXPECT_THAT(refreshed(estimator), ElementsAre("Lee, Ann|14.50|2|$173.08", "Orr, Cy|4.00|1|$0.00",
                                                  "Ray, Bob|45.00|5|$900.00", "Total|63.50|8|$1,073.08"));
    EXPECT_EQ(textOf(estimator, "total"), "$1,073.08");
    EXPECT_EQ(textOf(estimator, "heading"),
              "Payroll estimate listed by employee from 3/8/2026  to  3/14/2026");
    EXPECT_THAT(pdfLines(savedPdf()), IsSupersetOf({"Lee, Ann 14.50 2 $173.08", "Total 63.50 8 $1,073.08"}));

    click(estimator, "QualRateCheck");
    EXPECT_EQ(refreshed(estimator).first(), "Lee, Ann|14.50|2|$145.15");

    click(estimator, "baseoption");
    EXPECT_THAT(refreshed(estimator), ElementsAre("Lee, Ann|14.50|2|$123.50", "Orr, Cy|4.00|1|$0.00",
                                                  "Ray, Bob|45.00|5|$360.00", "Total|63.50|8|$483.50"));
}

TEST_F(EstimatorTest, ListsPositionsWithTheSameHoursAndShiftsAtEitherRate)
{
    ChildWindow *estimator = openOnWeek();
    choose(estimator, "personcombo", "Orr, Cy");
    click(estimator, "positionOption");
    EXPECT_FALSE(find(estimator, "personcombo")->isEnabled());
    EXPECT_THAT(refreshed(estimator),
                ElementsAre("Cook|7.50|1|$75.08", "Host|4.00|1|$0.00", "Porter|0.00|0|$0.00",
                            "Waiter|52.00|6|$998.00", "Total|63.50|8|$1,073.08"));
    click(estimator, "baseoption");
    EXPECT_THAT(refreshed(estimator),
                ElementsAre("Cook|7.50|1|$67.50", "Host|4.00|1|$0.00", "Porter|0|0|$0.00",
                            "Waiter|52.00|6|$416.00", "Total|63.50|8|$483.50"));
    EXPECT_EQ(textOf(estimator, "heading"),
              "Payroll estimate listed by position from 3/8/2026  to  3/14/2026");
}

TEST_F(EstimatorTest, NarrowsToOneShiftOrOneEmployee)
{
    addShift("All", "23:00", "23:30");
    ChildWindow *estimator = openOnWeek();
    auto *shifts = find<QComboBox>(estimator, "shiftCombo");
    choose(estimator, "shiftCombo", "Night");
    EXPECT_EQ(refreshed(estimator).last(), "Total|45.00|5|$900.00");
    shifts->setCurrentIndex(2);
    EXPECT_EQ(refreshed(estimator).last(), "Total|0.00|0|$0.00") << "a shift that is named All";

    shifts->setCurrentIndex(0);
    choose(estimator, "personcombo", "Lee, Ann");
    EXPECT_THAT(refreshed(estimator), ElementsAre("Lee, Ann|14.50|2|$173.08", "Total|14.50|2|$173.08"));

    clickHeading(find<QTableView>(estimator, "paylistview"), 1);
    choose(estimator, "personcombo", "Gone, Di");
    click(estimator, "dayoption");
    EXPECT_THAT(refreshed(estimator), IsEmpty());
    EXPECT_EQ(textOf(estimator, "total"), "$0.00");
    EXPECT_EQ(textOf(estimator, "heading"), "Payroll estimate listed by employee for 3/8/2026");
    EXPECT_EQ(find<ListView>(estimator, "paylistview")->sortColumn(), 1);

    click(estimator, "weekoption");
    refreshed(estimator);
    choose(estimator, "personcombo", "Ray, Bob");
    click(estimator, "baseoption");
    EXPECT_EQ(refreshed(estimator).last(), "Total|45.00|5|$360.00");
    choose(estimator, "personcombo", "Gone, Di");
    EXPECT_THAT(refreshed(estimator), IsEmpty());
    EXPECT_EQ(textOf(estimator, "total"), "$0.00");
}

// A colleague on another computer renames the chosen shift, gives its old name to a new shift, then deletes
// it: the estimate goes on with its entries, which take the new name and keep it.
TEST_F(EstimatorTest, FollowsItsShiftToANewNameAndKeepsItAfterADelete)
{
    ChildWindow *estimator = openOnWeek();
    choose(estimator, "shiftCombo", "Night");
    for (const QString step :
         {"rename-shift Night Late", "new-shift Night 21:00 05:00", "delete-shift Late"}) {
        {
            ComputerProcess colleague(account.dataFolder());
            ASSERT_EQ(colleague.run(step).outcome, "done");
        }
        EXPECT_EQ(refreshed(estimator).last(), "Total|45.00|5|$900.00") << step.toStdString();
        EXPECT_EQ(textOf(estimator, "shiftCombo"), "Night");
    }
}

TEST_F(EstimatorTest, SortsByValueAboveTheTotal)
{
    ChildWindow *estimator = openOnWeek();
    trigger("mnurefresh");
    clickHeading(find<QTableView>(estimator, "paylistview"), 1);
    EXPECT_THAT(rowsOf(estimator, "paylistview"),
                ElementsAre("Orr, Cy|4.00|1|$0.00", "Lee, Ann|14.50|2|$173.08", "Ray, Bob|45.00|5|$900.00",
                            "Total|63.50|8|$1,073.08"));
}

TEST_F(EstimatorTest, ThePrintedTitleNamesTheRatesOfTheListShown)
{
    const QString title = "Payroll estimate listed by employee for 3/9/2026";
    ChildWindow *estimator = startWith("mnupayrollestimator");
    click(estimator, "baseoption");
    EXPECT_THAT(pdfLines(savedPdf()), Contains(title));

    click(estimator, "refreshbutton");
    click(estimator, "primaryonlyoption");
    EXPECT_THAT(pdfLines(savedPdf()), Contains(title + " (base rates only)"));

    trigger("mnuPrintPreview");
    EXPECT_EQ(static_cast<ReportWindow *>(child(Form::printlist))->document()->chapters.at(0).title, title);
}

TEST_F(EstimatorTest, KeepsItsRateChoiceForTheNextRun)
{
    ChildWindow *estimator = startWith("mnupayrollestimator");
    click(estimator, "baseoption");
    restart();
    estimator = open("mnupayrollestimator");
    EXPECT_EQ(textOf(estimator, "total"), "$67.50");
    EXPECT_FALSE(find(estimator, "QualRateCheck")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>(estimator, "QualRateCheck")->isChecked());

    click(estimator, "primaryonlyoption");
    press(estimator, Qt::Key_Escape);
    EXPECT_EQ(options.gs_PayrollEstRates, "Employee");
}

TEST_F(EstimatorTest, ARefusedOrFailedEstimateLeavesTheLastOneAsItIs)
{
    ChildWindow *estimator = openOnWeek();
    const auto shown = [&] {
        return rowsOf(estimator, "paylistview") << textOf(estimator, "heading") << textOf(estimator, "total");
    };
    const QStringList before = shown();
    const auto expectRefusal = [&](const QString &message) {
        prompter.expect(message);
        click(estimator, "refreshbutton");
        EXPECT_EQ(shown(), before) << message;
    };

    pickDate(estimator, "startdate", march(15));
    expectRefusal("The start date cannot be greater than the end date.");

    click(estimator, "dayoption");
    db.DeleteRecs("DELETE FROM position");
    click(estimator, "positionOption");
    expectRefusal("There are no positions entered. The payrole cannot be estimated by position.");
    click(estimator, "baseoption");
    expectRefusal("You must have positions and baserates entered to use this feature.");
    click(estimator, "employeeOption");
    expectRefusal("You must have positions and baserates entered to use this feature.");

    click(estimator, "primaryonlyoption");
    breakTable("sched");
    prompter.expectStart(readFailed);
    expectRefusal("Unable to create the Payroll report.");
}

} // namespace
} // namespace ombrivel
