#include "core/Entry.h"
#include "e2e/Hands.h"
#include "e2e/ProgramTest.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/Documents.h"
#include "support/Input.h"
#include "widgets/RowGrid.h"

#include <QDir>

namespace ombrivel {
namespace {

using namespace hands;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

class ManagerWeekTest : public ProgramTest
{
protected:
    ChildWindow *daily() { return child(Form::dailyflexgrid); }
    RowGrid *grid() { return find<RowGrid>(daily(), "Grid1"); }
    RowGrid *list() { return find<RowGrid>(daily(), "lstlist"); }

    /// The row of the employee list that shows the name.
    int listRow(const QString &name)
    {
        for (int row = 0; row < list()->rowCount(); ++row) {
            if (list()->text(row, 0) == name)
                return row;
        }
        ADD_FAILURE() << "The list does not show " << name.toStdString();
        return 0;
    }

    void dragOntoGrid(const QString &name)
    {
        const int before = grid()->rowCount();
        drag(centreOfRow(list(), listRow(name)), centreOf(grid()->viewport()));
        waitUntil([&] { return grid()->rowCount() == before + 1; }, "the entry on the grid");
    }

    static void typeTime(QWidget *entry, const QString &hour, const QString &amOrPm)
    {
        typeInto(find(entry, "TETxtHr"), hour);
        typeInto(find(entry, "TEAmPm"), amOrPm, amOrPm.toUpper() + 'M');
    }

    void addEmployee(QWidget *wizard, const QString &fname, const QString &lname, const QString &rate)
    {
        showTab(find(wizard, "SSTab1"), 0);
        typeInto(find(wizard, "fname"), fname);
        typeInto(find(wizard, "LName"), lname);
        showTab(find(wizard, "SSTab1"), 1);
        pick(find(wizard, "PositionCombo"), "Cook");
        typeInto(find(wizard, "hourlyrate"), rate);
        typeInto(find(wizard, "hoursperweek"), "40");
    }

    void fillOpenEntries()
    {
        const QString summary = "For the week of Sun Mar 08, 2026 - Sat Mar 14, 2026\n\n"
                                "1  schedule entry was filled.\n1 remain **Unassigned**.";
        inDialog(
            "AutoSched", [&] { choose("auto"); },
            [&](QDialog *dialog) {
                clickOn(find(dialog, "WeekOption"));
                prompter.expect(summary);
                clickOn(find(dialog, "OKButton"));
                waitUntil([&] { return find(dialog, "CloseButton")->isEnabled(); }, "the run to end");
                clickOn(find(dialog, "CloseButton"));
            });
    }

    QString savePdf(const QString &command, Form report, const QString &name)
    {
        open(command, report);
        const QString path = account.path(name);
        desktop.paths = {path};
        choose("mnuSaveToPDF");
        waitUntil([&] { return QFile::exists(path); }, "the PDF file");
        return path;
    }

    QStringList entries()
    {
        return rows("SELECT lname, fname, sday, strttime, endtime, position, shift FROM sched "
                    "WHERE sname = 'Joe''s Diner' ORDER BY lname, schedid");
    }
};

TEST_F(ManagerWeekTest, AWeekPlannedFromNothingIsAllThereAfterARestart)
{
    expectDialog("firstrun", [](QDialog *welcome) { clickOn(find(welcome, "Command1")); });
    expectDialog("Openfrm", [](QDialog *chooser) {
        EXPECT_THAT(rowsOf(chooser, "List1"), testing::IsEmpty());
        clickOn(find(chooser, "CancelButton"));
    });
    ASSERT_TRUE(launch());
    EXPECT_TRUE(QFile::exists(account.dataFolder() + "/Ombrivel.db"));

    inDialog(
        "opennew", [&] { choose("mnunew"); },
        [](QDialog *dialog) {
            typeInto(find(dialog, "schedname"), "Joe's Diner");
            typeInto(find(dialog, "description"), "By the harbour");
            key("Return");
        });
    EXPECT_EQ(window().windowTitle(), "Halvenor Ombrivel - Joe's Diner");

    ChildWindow *settings = open("mnupositions", Form::settings);
    inDialog(
        "positionadd", [&] { clickOn(find(settings, "positionaddbutton")); },
        [](QDialog *dialog) {
            typeInto(find(dialog, "title"), "Cook");
            typeInto(find(dialog, "baserate"), "10");
            clickOn(find(dialog, "Command1"));
        });
    EXPECT_THAT(rowsOf(settings, "positiongrid"), ElementsAre("Cook|$10.00|"));
    open("mnushifts", Form::settings);
    waitUntil([&] { return find(settings, "shiftaddbutton")->isVisible(); }, "the list of shifts");
    inDialog(
        "shiftadd", [&] { clickOn(find(settings, "shiftaddbutton")); },
        [](QDialog *dialog) {
            typeInto(find(dialog, "shiftname"), "Day");
            typeTime(find(dialog, "TEFrame(0)"), "9", "a");
            typeTime(find(dialog, "TEFrame(1)"), "5", "p");
            clickOn(find(dialog, "OKButton"));
        });
    EXPECT_THAT(rowsOf(settings, "shiftgrid"), ElementsAre("Day|09:00 AM|05:00 PM|8h 00m|"));
    key("Escape");
    waitUntil([&] { return !window().IsFormLoaded(Form::settings); }, "the list to close");

    inDialog(
        "EditStaffnew", [&] { choose("mnuAddEmployee"); },
        [&](QDialog *wizard) {
            addEmployee(wizard, "Ann", "Lee", "12.50");
            clickOn(find(wizard, "Command11"));
            waitUntil([&] { return textOf(wizard, "LName").isEmpty(); }, "a blank form");
            addEmployee(wizard, "Bob", "Orr", "11");
            clickOn(find(wizard, "Command1"));
        });
    EXPECT_THAT(rows("SELECT lname, fname, primpos, hourlyrate, hoursperweek FROM person "
                     "WHERE primpos = 'Cook' ORDER BY lname"),
                ElementsAre("Lee|Ann|Cook|12.5|40", "Orr|Bob|Cook|11|40"));

    inDialog(
        "Preferences", [&] { choose("mnupreferences"); },
        [](QDialog *dialog) {
            clickOn(find(dialog, "PositionDropdownOption"));
            clickOn(find(dialog, "OKButton"));
        });

    pick(find(&window(), "shiftCombo"), "Day");
    pick(find(&window(), "PositionCombo"), "Cook");
    activate(&window());
    dragOntoGrid("Lee, Ann");
    dragOntoGrid(gs_Unassigned);
    dragOntoGrid(gs_Unassigned);
    const QString open = gs_Unassigned + "|Cook|9:00am|5:00pm|Day||";
    EXPECT_THAT(rowsOf(daily(), "Grid1"), ElementsAre("Lee, Ann|Cook|9:00am|5:00pm|Day||", open, open));

    // Only Bob is free for one of them; the other stays open.
    const QStringList filled = {"Lee, Ann|Cook|9:00am|5:00pm|Day||", "Orr, Bob|Cook|9:00am|5:00pm|Day||",
                                open};
    expectDialog("FirstAutoAddMsg", [](QDialog *dialog) {
        clickOn(find(dialog, "DoNotShowAgain"));
        clickOn(find(dialog, "OKButton"));
    });
    fillOpenEntries();
    EXPECT_THAT(rowsOf(daily(), "Grid1"), UnorderedElementsAreArray(filled));
    choose("mnuEditUndo");
    waitUntil([&] { return rowsOf(daily(), "Grid1").count(open) == 2; }, "the undone fill");
    EXPECT_FALSE(window().commands().action("mnuEditUndo")->isVisible());
    fillOpenEntries();
    EXPECT_THAT(rowsOf(daily(), "Grid1"), UnorderedElementsAreArray(filled));

    const QString week = savePdf("mnuweeklybyemployee", Form::ReportWeek, "week.pdf");
    EXPECT_THAT(pdfLines(week), IsSupersetOf({"Joe's Diner - 3/8/2026 to 3/14/2026", "Lee, Ann 9:00am-5:00pm",
                                              "Orr, Bob 9:00am-5:00pm"}));
    const QString payroll = savePdf("mnuweeklypayroll", Form::ReportWeeklyPayroll, "payroll.pdf");
    EXPECT_THAT(
        pdfLines(payroll),
        IsSupersetOf({"Weekly Payroll Report - Sun Mar 08, 2026 to Sat Mar 14, 2026",
                      "Lee, Ann 8.00 1 $12.50 $100.00 $0.00 $100.00",
                      "Orr, Bob 8.00 1 $11.00 $88.00 $0.00 $88.00", "Total 16.00 2 $188.00 $0.00 $188.00"}));

    const QString stick = account.path("stick");
    QDir().mkpath(stick);
    inDialog(
        "backup", [&] { choose("mnubackup"); },
        [&](QDialog *dialog) {
            typeInto(find(dialog, "TxtPath"), stick);
            prompter.expect("If you have Ombrivel data at your backup location, it will be overwritten. "
                            "Are you sure you want to continue?",
                            Answer::Yes);
            prompter.expect("Ombrivel data was backed up successfully");
            clickOn(find(dialog, "backupbutton"));
        });
    EXPECT_TRUE(fileContents(stick + "/Ombrivel.db") == fileContents(account.dataFolder() + "/Ombrivel.db"));

    const QStringList planned = entries();
    exitProgram();
    ASSERT_TRUE(launch());
    EXPECT_EQ(window().windowTitle(), "Halvenor Ombrivel - Joe's Diner");
    EXPECT_THAT(rowsOf(daily(), "Grid1"), UnorderedElementsAreArray(filled));
    EXPECT_THAT(rowsOf(daily(), "lstlist"), IsSupersetOf({"Lee, Ann|Cook", "Orr, Bob|Cook"}));
    EXPECT_EQ(entries(), planned);
    EXPECT_EQ(pdfText(savePdf("mnuweeklypayroll", Form::ReportWeeklyPayroll, "again.pdf")), pdfText(payroll));
    exitProgram();
}

} // namespace
} // namespace ombrivel
