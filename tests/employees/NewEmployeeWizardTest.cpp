#include "EmployeeWindowTest.h"
#include "schedule/Absences.h"

#include <QApplication>
#include <QTest>

namespace ombrivel {
namespace {

class NewEmployeeWizardTest : public EmployeeWindowTest
{
protected:
    void runWizard(const DialogScripts::Script &script)
    {
        dialogs.expect("EditStaffnew", script);
        trigger("mnuAddEmployee");
    }

    static void enterName(QWidget *wizard, const QString &fname, const QString &lname)
    {
        showTab(wizard, General);
        type(wizard, "fname", fname);
        type(wizard, "LName", lname);
    }

    /// Something on every tab but the first.
    void fillOtherTabs(QWidget *wizard)
    {
        showTab(wizard, Additional);
        choose(wizard, "PositionCombo", "Cook");
        type(wizard, "hourlyrate", "15.25");
        type(wizard, "hoursperweek", "32");
        type(wizard, "primaryskill", "7");
        addQualificationBy(wizard, "Command9", "addqualificationstemp", "Host");
        dialogs.expect("adddesiredshifttemp", [](QDialog *dialog) {
            EXPECT_THAT(itemsOf(dialog, "PositionCombo"), ElementsAre("Cook", "Host"));
            choose(dialog, "daycombo", "Friday");
            choose(dialog, "shiftCombo", "Day");
            click(dialog, "OKButton");
        });
        click(wizard, "Command8");
        showTab(wizard, Availability);
        drag(wizard, 1, {9, 16});
        showTab(wizard, Leave);
        addLeaveBy(wizard, "employeeleaveedittemp", {march(10), march(30)}, "Training");
        showTab(wizard, Picture);
        desktop.paths = {makePicture("photo.png")};
        click(wizard, "Command6");
    }

    QStringList listRowCounts(qint64 personid)
    {
        QStringList counts;
        for (const QString table : {"qualifications", "desiredshift", "availability", "employeeleave"})
            counts += rows("SELECT count(*) FROM " + table + " WHERE personid = ?", {personid});
        return counts;
    }
};

TEST_F(NewEmployeeWizardTest, WhatWasEnteredReadsBackInTheEditorAndBindsTheRules)
{
    const std::vector<std::pair<QString, QString>> fields = {
        {"LName", "O'Neil"},
        {"fname", "Ann"},
        {"address", "1 Elm St"},
        {"Addr2", "Apt 2"},
        {"city", "Salem"},
        {"state", "OR"},
        {"zip", "97301"},
        {"phone", "555-0100"},
        {"pager", "555-0101"},
        {"cellphone", "555-0102"},
        {"email", "ann@example.com"},
        {"note", "Has keys"},
        {"empid", "E7"},
        {"license", "L8"},
        {"ssn", "000-12-3456"},
        {"doh", "3/2/2026"},
        {"dob", "7/4/1945"},
        {"empenddate", "1/31/2060"},
    };
    ASSERT_TRUE(start());
    runWizard([&](QDialog *wizard) {
        for (const auto &[box, text] : fields)
            type(wizard, box, text);
        fillOtherTabs(wizard);
        click(wizard, "Command1");
    });

    const qint64 ann = session.gi_CurrentPersonId;
    EXPECT_THAT(
        rows("SELECT addr, addr2, phone, pager, cellphone, empid, license, doh, dob, active FROM person"),
        ElementsAre("1 Elm St|Apt 2|555-0100|555-0101|555-0102|E7|L8|2026-03-02|1945-07-04|1"));
    EXPECT_THAT(rows("SELECT lname, fname, position FROM qualifications"), ElementsAre("O'Neil|Ann|Host"));
    EXPECT_THAT(rowsOf(child(Form::dailyflexgrid), "lstlist"), testing::Contains("O'Neil, Ann|Cook"));
    const AvailableHours hours(db, DateRange::oneDay(march(9)));
    EXPECT_FALSE(hours.IsAvailable(ann, march(9), at("16:00"), at("20:00")));
    EXPECT_TRUE(hours.IsAvailable(ann, march(9), at("17:00"), at("20:00")));

    dialogs.expect("EditStaff", [&](QDialog *editor) {
        EXPECT_EQ(tabOf(editor), Picture);
        EXPECT_TRUE(showsPicture(editor));
        for (const auto &[box, text] : fields)
            EXPECT_EQ(textOf(editor, box), text);
        showTab(editor, Additional);
        EXPECT_THAT((QStringList{textOf(editor, "PositionCombo"), textOf(editor, "hourlyrate"),
                                 textOf(editor, "hoursperweek"), textOf(editor, "primaryskill")}),
                    ElementsAre("Cook", "$15.25", "32", "7"));
        EXPECT_THAT(rowsOf(editor, "qualificationsGrid"), ElementsAre("Host|0|$12.50"));
        EXPECT_THAT(rowsOf(editor, "desiredshiftgrid"), ElementsAre("Friday|Day|Cook"));
        showTab(editor, Leave);
        EXPECT_THAT(rowsOf(editor, "leavegrid"), ElementsAre("Mar 17, 2026 - Mar 30, 2026|Training"));
        click(editor, "Command2");
    });
    frame().showModal(Form::EditStaff);
}

TEST_F(NewEmployeeWizardTest, TheNextEmployeeInheritsNothing)
{
    ASSERT_TRUE(start());
    runWizard([&](QDialog *wizard) {
        enterName(wizard, "Ann", "Lee");
        click(wizard, "inactivecheck");
        fillOtherTabs(wizard);
        click(wizard, "Command11");
        EXPECT_EQ(wizard->focusWidget(), find(wizard, "fname"));

        enterName(wizard, "Bob", "Ray");
        prompter.expect("Would you like create the employee Bob Ray ?", Answer::Yes);
        click(wizard, "Command2");
    });
    EXPECT_THAT(rows("SELECT lname, primpos, hourlyrate, skilllevel, active, picfile <> '' FROM person"),
                ElementsAre("Lee|Cook|15.25|7|0|1", "Ray||NULL|NULL|1|0"));
    EXPECT_THAT(listRowCounts(1), ElementsAre("1", "1", "7", "14"));
    EXPECT_THAT(listRowCounts(2), ElementsAre("0", "0", "0", "0"));
}

// By the keyboard alone, two employees one after another: each one begins in the first name, and its
// Additional tab in the primary position, as the first one's did, and a skill level beyond the scale cannot
// be typed.
TEST_F(NewEmployeeWizardTest, EachEmployeeEnteredByKeyboardStartsWhereTheFirstDid)
{
    const auto typeKeys = [](const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); };
    const auto pressKey = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        press(QApplication::focusWidget(), key, modifiers);
    };
    const auto enterPay = [&](const QString &position, const QString &rate, const QString &hours,
                              const QString &skill) {
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        // A list takes letters typed in quick succession as one name.
        QTest::qWait(QApplication::keyboardInputInterval());
        typeKeys(position);
        for (const QString &text : {rate, hours, skill}) {
            pressKey(Qt::Key_Tab);
            typeKeys(text);
        }
    };
    ASSERT_TRUE(start());
    runWizard([&](QDialog *wizard) {
        activate(wizard);
        typeKeys("Ann");
        pressKey(Qt::Key_Backtab);
        typeKeys("Lee");
        enterPay("C", "15.25", "32", "7");
        // An access key clicks its button a moment later, as a click shows it pressed.
        pressKey(Qt::Key_N, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == find(wizard, "fname"); }));

        typeKeys("Bob");
        pressKey(Qt::Key_Backtab);
        typeKeys("Ray");
        enterPay("S", "12", "20", "11");
        pressKey(Qt::Key_O, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wizard->isVisible(); }));
    });
    EXPECT_THAT(rows("SELECT lname, fname, primpos, hourlyrate, hoursperweek, skilllevel FROM person"),
                ElementsAre("Lee|Ann|Cook|15.25|32|7", "Ray|Bob|Server|12|20|1"));
}

TEST_F(NewEmployeeWizardTest, ARefusedOrFailedSaveStoresNothingAndCanBeRepeated)
{
    addPerson({.lname = "Ray", .fname = "Bob", .active = false});
    ASSERT_TRUE(start());
    const QStringList before = allRows();
    runWizard([&](QDialog *wizard) {
        const auto refusedAt = [&](const QString &message, const QString &box) {
            prompter.expect(message);
            click(wizard, "Command1");
            EXPECT_EQ(wizard->focusWidget(), find(wizard, box));
        };
        type(wizard, "doh", "13/13/2026");
        fillOtherTabs(wizard);
        refusedAt("Date of hire is not a valid date.", "doh");
        type(wizard, "doh", "");
        enterName(wizard, "  ", "");
        refusedAt("No first name was entered", "fname");
        enterName(wizard, "bob", "");
        refusedAt("No last name was entered", "LName");
        enterName(wizard, "bob", "RAY");
        prompter.expect("An employee with the name 'bob RAY' already exists. The name must be unique.");
        click(wizard, "Command11");

        enterName(wizard, "Ann", "Lee");
        refuseWrites("INSERT", "employeeleave");
        prompter.expectStart(writeFailed);
        prompter.expect("Unable to add new employee. refused");
        click(wizard, "Command1");
        EXPECT_EQ(allRows(), before);

        allowWrites();
        click(wizard, "Command1");
    });
    EXPECT_THAT(listRowCounts(session.gi_CurrentPersonId), ElementsAre("1", "1", "7", "14"));
}

TEST_F(NewEmployeeWizardTest, NeitherAbandonedNorDeletedRowsAreSaved)
{
    ASSERT_TRUE(start());
    runWizard([&](QDialog *wizard) {
        enterName(wizard, "Ann", "Lee");
        fillOtherTabs(wizard);
        press(wizard, Qt::Key_Escape);
    });
    runWizard([&](QDialog *wizard) {
        EXPECT_EQ(tabOf(wizard), General);
        enterName(wizard, "Bob", "Ray");
        showTab(wizard, Leave);
        addLeaveBy(wizard, "employeeleaveedittemp", DateRange::oneDay(march(9).addYears(2)), "Vacation");
        EXPECT_THAT(rowsOf(wizard, "leavegrid"), IsEmpty());
        click(wizard, "deleteallbutton");
        click(wizard, "Command1");
    });
    EXPECT_THAT(rows("SELECT personid, lname FROM person"), ElementsAre("1|Ray"));
    EXPECT_THAT(listRowCounts(1), ElementsAre("0", "0", "0", "0"));
}

TEST_F(NewEmployeeWizardTest, ATabShownAgainKeepsTheRowThatDelIsToRemove)
{
    ASSERT_TRUE(start());
    runWizard([&](QDialog *wizard) {
        enterName(wizard, "Ann", "Lee");
        showTab(wizard, Additional);
        choose(wizard, "PositionCombo", "Cook");
        for (const char *position : {"Host", "Server"})
            addQualificationBy(wizard, "Command9", "addqualificationstemp", position);
        for (const char *day : {"Monday", "Friday"}) {
            dialogs.expect("adddesiredshifttemp", [&](QDialog *dialog) {
                choose(dialog, "daycombo", day);
                choose(dialog, "shiftCombo", "Day");
                click(dialog, "OKButton");
            });
            click(wizard, "Command8");
        }
        showTab(wizard, Leave);
        for (const QDate day : {march(10), march(12)})
            addLeaveBy(wizard, "employeeleaveedittemp", DateRange::oneDay(day), "Training");

        deleteAfterReturning(wizard, {{Additional, "qualificationsGrid", "Command10"},
                                      {Additional, "desiredshiftgrid", "Command7"},
                                      {Leave, "leavegrid", "deleteleavebutton"}});
        click(wizard, "Command1");
    });
    EXPECT_THAT(rows("SELECT position FROM qualifications UNION ALL SELECT sday FROM desiredshift "
                     "UNION ALL SELECT sday FROM employeeleave"),
                ElementsAre("Host", "2", "2026-03-10"));
}

TEST_F(NewEmployeeWizardTest, TheAdditionalTabNeedsBothThePositionsAndThePayrollRight)
{
    ASSERT_TRUE(start());
    for (const Right granted : {Right::Positions, Right::Payroll}) {
        becomeUser({Right::Employee, granted});
        runWizard([&](QDialog *wizard) {
            prompter.expectStart("You do not have permissions to view employee payroll data positions.");
            showTab(wizard, Additional);
            EXPECT_EQ(tabOf(wizard), General);
            click(wizard, "Command2");
        });
    }
    becomeUser({Right::EmployeeView});
    prompter.expect(noPermission);
    EXPECT_FALSE(frame().showModal(Form::EditStaffnew));
}

} // namespace
} // namespace ombrivel
