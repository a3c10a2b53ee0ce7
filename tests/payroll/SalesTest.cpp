#include "PayrollWindowTest.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>

namespace ombrivel {
namespace {

using testing::Each;
using testing::IsSupersetOf;

const QString saveQuestion = "Save sales data?";

class SalesTest : public PayrollWindowTest
{
protected:
    SalesTest()
    {
        FixtureRows(db).InsertRecs(
            "INSERT INTO daynote VALUES ('2026-03-08', 777, 'Other'), ('2026-03-09', 1234.5, 'Main'), "
            "('2026-03-10', 0, 'Main'), ('2026-03-11', 1440, 'Main'), ('2026-03-12', NULL, 'Main')");
    }

    /// Opens the dialog from the window, and that first if need be.
    void enterSales(const DialogScripts::Script &script)
    {
        if (!m_window)
            m_window = startWith("MnuPayrollwithSales");
        dialogs.expect("AddSalesForm", script);
        click(m_window, "AddSales");
    }

    static QStringList boxesOf(const QDialog *dialog)
    {
        QStringList texts;
        for (int day = 0; day < daysPerWeek; ++day)
            texts += textOf(dialog, QString("Sales(%1)").arg(day));
        return texts;
    }

    QStringList stored() { return rows("SELECT dailysales FROM daynote WHERE sname = 'Main' ORDER BY sday"); }

private:
    ChildWindow *m_window = nullptr;
};

TEST_F(SalesTest, SetsEachDaysLaborAgainstItsSales)
{
    ChildWindow *sales = startWith("MnuPayrollwithSales");
    click(sales, "weekoption");
    trigger("mnurefresh");
    EXPECT_THAT(rowsOf(sales, "paylistview"),
                ElementsAre("3/9/2026|11.50|$75.08|$1,234.50|6%", "Total|11.50|$75.08|$1,234.50|6%"));

    // 180 of 1440 is 12.5%.
    EXPECT_THAT(refreshed(sales),
                ElementsAre("3/8/2026|00.00|$0.00||", "3/9/2026|11.50|$75.08|$1,234.50|6%",
                            "3/10/2026|16.00|$278.00|$0.00|0%", "3/11/2026|09.00|$180.00|$1,440.00|13%",
                            "3/12/2026|09.00|$180.00||", "3/13/2026|09.00|$180.00||",
                            "3/14/2026|09.00|$180.00||", "Total|63.50|$1,073.08|$2,674.50|40%"));
    EXPECT_THAT(pdfLines(savedPdf()),
                IsSupersetOf({"Payroll Estimate with Sales (Employee rates)",
                              "3/9/2026 11.50 $75.08 $1,234.50 6%", "Total 63.50 $1,073.08 $2,674.50 40%"}));

    click(sales, "baseoption");
    EXPECT_EQ(refreshed(sales).last(), "Total|63.50|$483.50|$2,674.50|18%");
    EXPECT_EQ(textOf(sales, "heading"), "Payroll Estimate with Sales (base rates)");
    click(sales, "Command1");
    EXPECT_EQ(options.gs_PaySalesRates, "Base");
    EXPECT_FALSE(options.gb_PaySalesQuals);
}

TEST_F(SalesTest, ALongPeriodIsCutOrCancelledAndSortsByDateAcrossACentury)
{
    ChildWindow *sales = startWith("MnuPayrollwithSales");
    click(sales, "baseoption");
    click(sales, "daterangeoption");
    pickDate(sales, "startdate", {1999, 12, 31});
    prompter.expect("There is a 365 day limit.", Answer::Cancel);
    EXPECT_EQ(refreshed(sales).size(), 2);
    EXPECT_EQ(textOf(sales, "heading"), "Payroll Estimate with Sales (Employee rates)");

    prompter.expect("There is a 365 day limit.", Answer::Ok);
    EXPECT_EQ(refreshed(sales).size(), 366);
    clickHeading(find<QTableView>(sales, "paylistview"), 0);
    const QStringList sorted = rowsOf(sales, "paylistview");
    EXPECT_EQ(sorted.first(), "12/29/2000|00.00|$0.00||");
    EXPECT_THAT(sorted.last(2), ElementsAre("12/31/1999|00.00|$0.00||", "Total|00.00|$0.00|$0.00|0%"));
}

TEST_F(SalesTest, OffersNoBaseRatesWithoutPositionsAndReportsFailedReads)
{
    db.DeleteRecs("DELETE FROM position");
    ASSERT_TRUE(start());
    options.gs_PaySalesRates = "Base";
    ChildWindow *sales = open("MnuPayrollwithSales");
    EXPECT_FALSE(find(sales, "baseoption")->isEnabled());

    breakTable("daynote");
    prompter.expectStart(readFailed);
    prompter.expectStart("Unable to create the Payroll with Sales Report. Error: ");
    EXPECT_EQ(refreshed(sales).last(), "Total|11.50|$75.08|$1,234.50|6%");

    click(sales, "Command1");
    breakTable("position");
    prompter.expectStart(readFailed);
    prompter.expectStart("Error loading Payroll with Sales Report. Error: ");
    EXPECT_THAT(rowsOf(open("MnuPayrollwithSales"), "paylistview"), IsEmpty());
}

TEST_F(SalesTest, TheDialogStoresNumbersUnderTheWeekThatWasShown)
{
    enterSales([&](QDialog *dialog) {
        EXPECT_EQ(textOf(dialog, "day1"), "Sun Mar 08, 2026");
        EXPECT_THAT(boxesOf(dialog), ElementsAre("", "$1,234.50", "$0.00", "$1,440.00", "$0.00", "", ""));
        type(dialog, "Sales(6)", "2500.759");
        prompter.expect(saveQuestion, Answer::Yes);
        pickDate(dialog, "WeekofDate", march(18));
        EXPECT_EQ(textOf(dialog, "day7"), "Sat Mar 21, 2026");
        EXPECT_THAT(boxesOf(dialog), Each(""));

        type(dialog, "Sales(0)", "5");
        prompter.expect(saveQuestion, Answer::No);
        pickDate(dialog, "WeekofDate", march(14));
        EXPECT_EQ(textOf(dialog, "Sales(6)"), "$2,500.75");
        click(dialog, "OKButton");
    });
    EXPECT_THAT(stored(), ElementsAre("NULL", "1234.5", "0", "1440", "0", "NULL", "2500.75"));
    EXPECT_THAT(rows("SELECT dailysales FROM daynote WHERE sname = 'Other'"), ElementsAre("777"));
}

// A colleague deletes "Main" while its week is on the screen: the dialog closes after the one message, and
// nothing is stored, neither for "Main" nor under the empty name that the program goes on with.
TEST_F(SalesTest, TheDialogClosesOnceAColleagueHasDeletedItsSchedule)
{
    for (const bool behindTheQuestion : {true, false}) {
        SCOPED_TRACE(behindTheQuestion ? "behind the question" : "before OK");
        QStringList before;
        const auto deleteMain = [&] {
            colleagueChanges(Meanwhile::Deleted);
            before = allRows();
        };
        enterSales([&](QDialog *dialog) {
            type(dialog, "Sales(6)", "2500");
            if (behindTheQuestion)
                prompter.expect(saveQuestion, Answer::Yes).meanwhile(deleteMain);
            else
                deleteMain();
            prompter.expect(mainIsGone);
            dialogs.expect("Openfrm", [](QDialog *chooser) { chooser->reject(); });
            click(dialog, "OKButton");
            EXPECT_FALSE(dialog->isVisible());
        });
        EXPECT_EQ(allRows(), before);
        EXPECT_FALSE(session.hasOpenSchedule());
        openNamed(context, "Main");
    }
}

TEST_F(SalesTest, APasteOrADeletionIsAnEditTooAndCloseDropsIt)
{
    const QStringList before = stored();
    enterSales([&](QDialog *dialog) {
        // Leaving a box writes its figure anew, which is no edit.
        for (int day = 0; day < daysPerWeek; ++day)
            press(find(dialog, QString("Sales(%1)").arg(day)), Qt::Key_Tab);
        EXPECT_EQ(textOf(dialog, "Sales(0)"), "$0.00");
        click(dialog, "OKButton");
    });
    EXPECT_EQ(stored(), before);

    QGuiApplication::clipboard()->setText("$2,000.10");
    enterSales([&](QDialog *dialog) {
        press(find(dialog, "Sales(0)"), Qt::Key_V, Qt::ControlModifier);
        click(dialog, "CancelButton");
    });
    EXPECT_EQ(stored(), before);

    enterSales([&](QDialog *dialog) {
        press(find(dialog, "Sales(0)"), Qt::Key_V, Qt::ControlModifier);
        prompter.expect(saveQuestion, Answer::Yes);
        click(dialog, "OKButton");
    });
    enterSales([&](QDialog *dialog) {
        type(dialog, "Sales(1)", "");
        prompter.expect(saveQuestion, Answer::Yes);
        click(dialog, "OKButton");
    });
    EXPECT_THAT(stored().first(2), ElementsAre("2000.1", "0"));
}

TEST_F(SalesTest, AFailedSaveStoresNoDayAndKeepsTheFiguresInTheirWeek)
{
    const QStringList before = stored();
    enterSales([&](QDialog *dialog) {
        refuseWrites("INSERT", "daynote", "NEW.sday = '2026-03-14'");
        type(dialog, "Sales(1)", "900");
        prompter.expect(saveQuestion, Answer::Yes);
        prompter.expectStart(writeFailed);
        pickDate(dialog, "WeekofDate", march(18));
        EXPECT_EQ(find<QDateEdit>(dialog, "WeekofDate")->date(), march(9));

        prompter.expect(saveQuestion, Answer::Yes);
        prompter.expectStart(writeFailed);
        click(dialog, "OKButton");
        EXPECT_EQ(stored(), before);

        allowWrites();
        prompter.expect(saveQuestion, Answer::Yes);
        click(dialog, "OKButton");
    });
    EXPECT_EQ(stored().at(1), "900");
}

TEST_F(SalesTest, AWeekThatCannotBeReadCannotBeEdited)
{
    enterSales([&](QDialog *dialog) {
        breakTable("daynote");
        prompter.expectStart(readFailed);
        pickDate(dialog, "WeekofDate", march(18));
        EXPECT_THAT(boxesOf(dialog), Each(""));
        EXPECT_FALSE(find(dialog, "Sales(1)")->isEnabled());
        click(dialog, "OKButton");
    });
}

} // namespace
} // namespace ombrivel
