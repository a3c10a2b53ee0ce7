#include "PayrollWindowTest.h"
#include "admin/ScheduleExport.h"
#include "schedule/DayFigures.h"
#include "schedule/ui/EntryDialog.h"
#include "support/Documents.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>

#include <clocale>

namespace ombrivel {
namespace {

using testing::IsSupersetOf;

/// The payroll staff on a computer set to German: a comma before the decimals, a period between thousands,
/// German names, and calendars whose weeks begin on Monday. Shown figures take that form; stored and exported
/// ones keep their own, and so do the patterns that the options hold.
class GermanComputerTest : public PayrollWindowTest
{
protected:
    GermanComputerTest()
        : m_earlierCLocale(std::setlocale(LC_ALL, nullptr))
    {
        qputenv("LC_ALL", "de_DE.UTF-8");
        // Where the system has no German locale, Qt's own still gives every form that the program shows.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanComputerTest() override
    {
        std::setlocale(LC_ALL, m_earlierCLocale.c_str());
        qputenv("LC_ALL", "C.UTF-8");
    }

private:
    std::string m_earlierCLocale;
};

TEST_F(GermanComputerTest, PayrollShowsAndPrintsFiguresInTheSystemsForm)
{
    ChildWindow *overtime = startWith("mnuPayrollwithOvertime");
    EXPECT_EQ(textOf(overtime, "startdate"), "09.03.2026");
    EXPECT_EQ(find<QDateEdit>(overtime, "startdate")->calendarWidget()->firstDayOfWeek(), Qt::Monday);
    EXPECT_THAT(rowsOf(overtime, "paylistview"),
                ElementsAre("Lee, Ann|14,50|2|145,15\u00a0€", "Orr, Cy|4,00|1|0,00\u00a0€",
                            "Ray, Bob|45,00|5|950,00\u00a0€", "Total|63,50|8|1.095,15\u00a0€"));
    EXPECT_THAT(pdfLines(savedPdf()),
                IsSupersetOf({"Payroll with Overtime So. März 08, 2026 - Sa. März 14, 2026",
                              "Ray, Bob 45,00 5 950,00 €", "Total 63,50 8 1.095,15 €", "09.03.2026 Page 1"}));
}

TEST_F(GermanComputerTest, ATypedFactorIsStoredAndReadBack)
{
    ChildWindow *overtime = startWith("mnuPayrollwithOvertime");
    activate(window());
    type(overtime, "OverTimeFactor", "2,5");
    press(find(overtime, "OverTimeFactor"), Qt::Key_Tab);
    EXPECT_EQ(options.gd_OvertimeFactor, 2.5);
    trigger("mnurefresh");
    EXPECT_EQ(textOf(overtime, "total"), "1.195,15\u00a0€"); // 40 x 20 + 5 x 50 + 145.15

    restart();
    EXPECT_EQ(options.gd_OvertimeFactor, 2.5);
    EXPECT_EQ(textOf(open("mnuPayrollwithOvertime"), "OverTimeFactor"), "2,50");
}

TEST_F(GermanComputerTest, TypedTimesAreStoredInTheirFixedForm)
{
    const qint64 entry = addEntry(ann, march(12), "09:00", "16:30");
    ASSERT_TRUE(start());
    dialogs.expect("dailyadd", [](QDialog *dialog) {
        QWidget *end = find(dialog, "TEFrame0");
        EXPECT_EQ(textOf(end, "TETxtHr"), "4");
        EXPECT_EQ(textOf(end, "TEAmPm"), "PM");
        find<QLineEdit>(end, "TETxtHr")->selectAll();
        type(end, "TETxtHr", "5");
        press(find(dialog, "note"), Qt::Key_Return);
    });
    bool saved = false;
    frame().attempt([&] { saved = EntryDialog(frame(), entry).run(); });
    EXPECT_TRUE(saved);
    EXPECT_THAT(rows("SELECT strttime, endtime FROM sched WHERE schedid = ?", {entry}),
                ElementsAre("2026-03-12 09:00:00|2026-03-12 17:30:00"));
    EXPECT_EQ(formatNumber(DayHoursTotal(context, march(12)), u"0.00"), "17,50"); // and Ray's night
}

TEST_F(GermanComputerTest, TheExportKeepsItsFixedForm)
{
    const QString path = account.path("export.txt");
    exportScheduleData(context, {{march(9), march(9)}}, [&] { return path; });
    EXPECT_EQ(fileContents(path),
              "EmpID, Last Name, First Name, Position, Day, StartTime, EndTime, Section\r\n"
              ",Gone,Di,Cook,03/09/2026,9:00am,5:00pm,\r\n"
              ",Lee,Ann,Cook,03/09/2026,9:00am,4:30pm,\r\n"
              ",Orr,Cy,Host,03/09/2026,12:00pm,4:00pm,\r\n");
}

} // namespace
} // namespace ombrivel
