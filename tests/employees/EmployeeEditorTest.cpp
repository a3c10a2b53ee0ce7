#include "EmployeeWindowTest.h"
#include "platform/DateFormat.h"
#include "printing/ui/DocumentView.h"
#include "widgets/RangeCalendar.h"
#include "widgets/RowGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QListWidget>
#include <QSlider>

namespace ombrivel {
namespace {

class EmployeeEditorTest : public EmployeeWindowTest
{
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    /// Runs the script in the editor, and leaves by Esc if that is still open.
    void edit(qint64 personid, const DialogScripts::Script &script)
    {
        session.gi_CurrentPersonId = personid;
        dialogs.expect("EditStaff", [&](QDialog *editor) {
            script(editor);
            if (editor->isVisible())
                press(editor, Qt::Key_Escape);
        });
        frame().showModal(Form::EditStaff);
    }

    /// Two qualifications, two desired shifts and two days of leave, for the tests of a list's selection.
    void giveAnnTwoRowsInEachList()
    {
        addQualification(ann, "Host", 12);
        addQualification(ann, "Server", 13);
        addDesiredShift(ann, 1, "Day", "Cook");
        addDesiredShift(ann, 7, "Day", "Cook");
        addLeave(ann, march(3));
        addLeave(ann, march(7));
    }

    static void moveTo(QWidget *editor, int row)
    {
        clickRow(find<QListWidget>(editor, "List1"), row);
        QApplication::processEvents();
    }

    const qint64 ann = addPerson({.lname = "Lee",
                                  .fname = "Ann",
                                  .primpos = "Cook",
                                  .hourlyrate = Money::fromDouble(14.125),
                                  .hoursperweek = 37.5,
                                  .shiftsperweek = 5,
                                  .skilllevel = 12});
    const qint64 bob = addPerson({.lname = "Ray", .fname = "Bob", .primpos = "Gone"});
    const QString saveQuestion = "Would you like to save the changes for Ann Lee?";
    const QString noRightToChange = "You do not have permission to change employee records. To make the "
                                    "changes, restart Ombrivel and enter the owner password.";
};

TEST_F(EmployeeEditorTest, SavingOneFieldLeavesTheOthersAsStored)
{
    for (const qint64 personid : {ann, bob}) {
        edit(personid, [&](QDialog *editor) {
            type(editor, "phone", "555-0100");
            click(editor, "Command1");
            click(editor, "Command2");
        });
    }
    EXPECT_THAT(
        rows("SELECT phone, primpos, hourlyrate, hoursperweek, shiftsperweek, skilllevel FROM person"),
        ElementsAre("555-0100|Cook|14.125|37.5|5|12", "555-0100|Gone|0|0|0|0"));
    EXPECT_THAT(rows("SELECT * FROM availability"), IsEmpty());
    EXPECT_FALSE(session.gb_EmployeesChanged);
}

TEST_F(EmployeeEditorTest, ChangesMadeWithoutTypingAreSavedAndEmptyBoxesStoreNothing)
{
    db.UdateRecs("UPDATE person SET hourlyrate = NULL");
    const QString query = "SELECT state, hourlyrate, hoursperweek, skilllevel FROM person WHERE personid = 1";
    edit(ann, [&](QDialog *editor) {
        choose(editor, "state", "TX");
        click(editor, "Command1");
        EXPECT_THAT(rows(query), ElementsAre("TX|NULL|37.5|12"));

        showTab(editor, Additional);
        type(editor, "hoursperweek", "3x0");
        type(editor, "primaryskill", "");
        click(editor, "Command1");
        EXPECT_THAT(rows(query), ElementsAre("TX|NULL|30|NULL"));

        QApplication::clipboard()->setText("$1,234.50");
        find<QLineEdit>(editor, "hourlyrate")->paste();
        click(editor, "Command1");
        EXPECT_THAT(rows(query), ElementsAre("TX|1234.5|30|NULL"));
    });
}

// In Egypt the dates are shown in Arabic-Indic digits, which the editor reads back as it saves them all.
TEST_F(EmployeeEditorTest, TheDatesAsShownAreSavedAndABirthYearOfTwoDigitsIsPast)
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    db.UdateRecs("UPDATE person SET doh = ? WHERE personid = ?", {march(2), ann});
    const std::pair<const char *, const char *> births[] = {
        {"9/3/45", "2026-03-02|1945-03-09"},
        {"٩/٣/٢٧", "2026-03-02|1927-03-09"},
        {"10/3/26", "2026-03-02|1926-03-10"},
        {"9/3/26", "2026-03-02|2026-03-09"},
    };
    edit(ann, [&](QDialog *editor) {
        EXPECT_EQ(textOf(editor, "doh"), "٢\u200f/٣\u200f/٢٠٢٦");
        for (const auto &[typed, stored] : births) {
            type(editor, "dob", typed);
            click(editor, "Command1");
            EXPECT_THAT(rows("SELECT doh, dob FROM person WHERE personid = 1"), ElementsAre(stored)) << typed;
        }
        // The calendar opens on the birth date that a save would store.
        type(editor, "dob", "9/3/45");
        dialogs.expect("calendar", [](QDialog *calendar) {
            EXPECT_EQ(textOf(calendar, "Text1"), formatDate(QDate(1945, 3, 9)));
            click(calendar, "Command6");
        });
        click(editor, "dobcalbutton");
    });
}

TEST_F(EmployeeEditorTest, ARenameShowsAtOnceAndCanBeTakenBack)
{
    edit(ann, [&](QDialog *editor) {
        type(editor, "LName", "Fox");
        prompter.expectStart("You have changed the name from Ann Lee to Ann Fox", Answer::Yes);
        click(editor, "Command1");
        EXPECT_EQ(editor->windowTitle(), "Edit Employee - Fox, Ann");
        EXPECT_THAT(rowsOf(editor, "List1"), ElementsAre("Fox, Ann", "Ray, Bob"));

        type(editor, "LName", "Lee");
        prompter.expectStart("You have changed the name from Ann Fox to Ann Lee", Answer::Yes);
        click(editor, "Command1");
    });
    EXPECT_THAT(rows("SELECT lname FROM person"), ElementsAre("Lee", "Ray"));
    EXPECT_TRUE(session.gb_EmployeesChanged);
}

// A colleague renames Ann Lee to Ann Leeds and gives her a city while the editor shows her as she was.
TEST_F(EmployeeEditorTest, ASaveLeavesAColleaguesChangesToWhatTheUserLeftAndNamesHerAsStored)
{
    edit(ann, [&](QDialog *editor) {
        Colleague colleague(context);
        colleague.context.db.UdateRecs("UPDATE person SET lname = 'Leeds', city = 'Lille' WHERE personid = ?",
                                       {ann});
        type(editor, "fname", "Anna");
        type(editor, "phone", "555-0100");
        prompter.expect("You have changed the name from Ann Leeds to Anna Leeds is this what you want to do?",
                        Answer::Yes);
        click(editor, "Command1");
        EXPECT_EQ(editor->windowTitle(), "Edit Employee - Leeds, Anna");
        EXPECT_EQ(textOf(editor, "LName"), "Leeds");
        EXPECT_EQ(textOf(editor, "city"), "Lille");
    });
    EXPECT_THAT(rows("SELECT lname, fname, city, phone FROM person WHERE personid = ?", {ann}),
                ElementsAre("Leeds|Anna|Lille|555-0100"));
}

TEST_F(EmployeeEditorTest, AMoveHappensOnlyWhenTheEditsAreSavedOrGivenUp)
{
    edit(ann, [&](QDialog *editor) {
        auto *list = find<QListWidget>(editor, "List1");
        type(editor, "empenddate", "soon");
        showTab(editor, Leave);
        prompter.expect(saveQuestion, Answer::Cancel);
        press(list, Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_TRUE(list->item(0)->isSelected());

        prompter.expect(saveQuestion, Answer::Yes);
        prompter.expect("Employee end date is not a valid date.");
        moveTo(editor, 1);
        EXPECT_TRUE(list->item(0)->isSelected());
        EXPECT_EQ(editor->focusWidget(), find(editor, "empenddate"));

        type(editor, "empenddate", "6/30/2027");
        prompter.expect(saveQuestion, Answer::Yes);
        moveTo(editor, 1);
        EXPECT_EQ(session.gi_CurrentPersonId, bob);

        type(editor, "city", "Dropped");
        prompter.expect("Would you like to save the changes for Bob Ray?", Answer::No);
        moveTo(editor, 0);
        EXPECT_EQ(textOf(editor, "empenddate"), "6/30/2027");
        click(editor, "Command2");
    });
    EXPECT_THAT(rows("SELECT enddate, city FROM person"), ElementsAre("2027-06-30|NULL", "NULL|NULL"));
}

TEST_F(EmployeeEditorTest, CloseStaysOpenUntilTheRequestedSaveHasSucceeded)
{
    edit(ann, [&](QDialog *editor) {
        type(editor, "city", "Salem");
        type(editor, "fname", "Anne");
        prompter.expect("Would you like to save the changes for Anne Lee?", Answer::Yes);
        prompter.expectStart("You have changed the name", Answer::No);
        click(editor, "Command2");

        type(editor, "fname", "Ann");
        refuseWrites("UPDATE", "person");
        prompter.expect(saveQuestion, Answer::Yes);
        prompter.expectStart(writeFailed);
        click(editor, "Command2");

        allowWrites();
        prompter.expect(saveQuestion, Answer::Yes);
        click(editor, "Command2");
        EXPECT_FALSE(editor->isVisible());
    });
    EXPECT_THAT(rows("SELECT city FROM person WHERE personid = 1"), ElementsAre("Salem"));
}

TEST_F(EmployeeEditorTest, AnEmployeeWhoCannotBeLoadedLeavesNothingToSave)
{
    edit(ann, [&](QDialog *editor) {
        db.DeleteRecs("DELETE FROM person WHERE personid = ?", {bob});
        prompter.expect(
            "The employee 'Ray, Bob' no longer exists; it may have been deleted on another computer.");
        moveTo(editor, 1);
        EXPECT_EQ(textOf(editor, "LName"), "");
        for (const char *control : {"Command1", "addleavebutton", "Command6"})
            EXPECT_FALSE(find(editor, control)->isEnabled()) << control;

        moveTo(editor, 0);
        EXPECT_TRUE(find(editor, "Command1")->isEnabled());
        breakTable("availability");
        prompter.expectStart(readFailed);
        prompter.expect("Error occurred loading Edit Staff form.");
        moveTo(editor, 1);
        EXPECT_FALSE(find(editor, "Command1")->isEnabled());
    });
}

TEST_F(EmployeeEditorTest, AUserSeesAndChangesOnlyWhatTheRightsAllow)
{
    becomeUser({Right::Employee});
    prompter.expectStart("You do not have permissions to view employee information.");
    EXPECT_FALSE(frame().showModal(Form::EditStaff));

    becomeUser({Right::EmployeeView});
    session.gi_EmployeeEditorTab = Additional;
    const QStringList before = allRows();
    edit(bob, [&](QDialog *editor) {
        EXPECT_EQ(tabOf(editor), General);
        type(editor, "city", "Salem");
        moveTo(editor, 0);
        type(editor, "city", "Salem");

        showTab(editor, Picture);
        prompter.expectStart("You do not have permissions to view employee payroll information.")
            .meanwhile([&] { EXPECT_EQ(tabOf(editor), Picture); });
        showTab(editor, Additional);
        for (const char *button :
             {"addqualificationbutton", "deletequalificationbutton", "adddesiredshiftbutton",
              "deletedesiredshiftbutton", "addleavebutton", "deleteleavebutton", "deleteallbutton"})
            EXPECT_FALSE(find(editor, button)->isEnabled()) << button;
        for (const char *button : {"Command6", "clearbutton", "Command1"}) {
            prompter.expect(noRightToChange);
            click(editor, button);
        }
        prompter.expect(saveQuestion, Answer::Yes);
        prompter.expect(noRightToChange);
        click(editor, "Command2");
        EXPECT_FALSE(editor->isVisible());
    });
    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(session.gi_EmployeeEditorTab, Picture);
}

TEST_F(EmployeeEditorTest, PaintingChangesOnlyTheHoursUnderTheMouse)
{
    setAvailability(ann, march(8), "NYYYYYYYNnYYYYYYYYYYYYYNNN");
    session.gi_EmployeeEditorTab = Availability;
    edit(ann, [&](QDialog *editor) {
        drag(editor, 1, {16, 2, 9});
        click(editor, "daybutton_2");
        click(editor, "availablecolor");
        drag(editor, 2, {0});
        drag(editor, 2, {22, 30});
        click(editor, "Command1");
    });
    // A day left as it was keeps its row as stored, which another computer may have changed.
    EXPECT_THAT(rows("SELECT sday, houravail FROM availability ORDER BY rowid"),
                ElementsAre("Sunday|NYYYYYYYNnYYYYYYYYYYYYYNNN", "Monday|YYYYYYYYYNNNNNNNNYYYYYYY",
                            "Tuesday|YNNNNNNNNNNNNNNNNNNNNNYY"));
}

TEST_F(EmployeeEditorTest, KeysPaintTheHoursAsTheMouseDoes)
{
    session.gi_EmployeeEditorTab = Availability;
    edit(ann, [&](QDialog *editor) {
        QWidget *monday = find(editor, "availGrid1_1");
        monday->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right})
            QTest::keyClick(monday, key);
        // From hour 2 to hour 6 and back to 5: a range shrinks as under the mouse.
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
            QTest::keyClick(monday, key, Qt::ShiftModifier);
        QTest::keyClick(monday, Qt::Key_End);
        QTest::keyClick(monday, Qt::Key_Space);
        click(editor, "availablecolor");
        QTest::keyClick(monday, Qt::Key_Home);
        QTest::keyClick(monday, Qt::Key_Right);
        QTest::keyClick(monday, Qt::Key_Right);
        QTest::keyClick(monday, Qt::Key_Right);
        QTest::keyClick(monday, Qt::Key_Space);
        click(editor, "Command1");
    });
    EXPECT_THAT(rows("SELECT houravail FROM availability WHERE sday = 'Monday'"),
                ElementsAre("YYNYNNYYYYYYYYYYYYYYYYYN"));
}

TEST_F(EmployeeEditorTest, TheListsAddAndDeleteAtOnceAndKeepTheUnsavedFields)
{
    addDesiredShift(ann, 1, "Day", "Cook");
    addDesiredShift(ann, 7, "Day", "Cook");
    for (const QDate day : {march(3), march(4), march(7), march(9).addMonths(13)})
        addLeave(ann, day);
    addLeave(bob, march(3));
    edit(ann, [&](QDialog *editor) {
        type(editor, "city", "Salem");
        showTab(editor, Additional);
        addQualificationBy(editor, "addqualificationbutton", "addqualifications", "Server");
        addQualificationBy(editor, "addqualificationbutton", "addqualifications", "Host");
        click(editor, "deletequalificationbutton");
        EXPECT_THAT(rowsOf(editor, "qualificationsGrid"), ElementsAre("Server|0|$12.50"));
        clickRow(find<QAbstractItemView>(editor, "desiredshiftgrid"), 1);
        click(editor, "deletedesiredshiftbutton");
        EXPECT_THAT(rowsOf(editor, "desiredshiftgrid"), ElementsAre("Sunday|Day|Cook"));

        showTab(editor, Leave);
        addLeaveBy(editor, "employeeleaveedit", {march(5), march(6)}, "Sick");
        click(editor, "deleteleavebutton");
        EXPECT_THAT(rowsOf(editor, "leavegrid"),
                    ElementsAre("Mar 05, 2026 - Mar 06, 2026|Sick", "Mar 07, 2026|Vacation"));
        click(editor, "deleteallbutton");
        EXPECT_EQ(textOf(editor, "city"), "Salem");
    });
    EXPECT_THAT(rows("SELECT personid FROM employeeleave"), ElementsAre("2"));
}

TEST_F(EmployeeEditorTest, ATabShownAgainKeepsTheRowThatDelIsToRemove)
{
    giveAnnTwoRowsInEachList();
    edit(ann, [&](QDialog *editor) {
        deleteAfterReturning(editor, {{Additional, "qualificationsGrid", "deletequalificationbutton"},
                                      {Additional, "desiredshiftgrid", "deletedesiredshiftbutton"},
                                      {Leave, "leavegrid", "deleteleavebutton"}});
    });
    EXPECT_THAT(rows("SELECT position FROM qualifications UNION ALL SELECT sday FROM desiredshift "
                     "UNION ALL SELECT sday FROM employeeleave"),
                ElementsAre("Host", "1", "2026-03-03"));
}

TEST_F(EmployeeEditorTest, ARowThatAColleagueDeletedMeanwhileLeavesNothingForDelToRemove)
{
    giveAnnTwoRowsInEachList();
    const struct
    {
        ListOnTab list;
        QString colleaguesDelete;
    } cases[] = {
        {{Additional, "qualificationsGrid", "deletequalificationbutton"},
         "DELETE FROM qualifications WHERE position = 'Server'"},
        {{Additional, "desiredshiftgrid", "deletedesiredshiftbutton"},
         "DELETE FROM desiredshift WHERE sday = 7"},
        {{Leave, "leavegrid", "deleteleavebutton"}, "DELETE FROM employeeleave WHERE sday = '2026-03-07'"},
    };
    edit(ann, [&](QDialog *editor) {
        for (const auto &[list, colleaguesDelete] : cases) {
            SCOPED_TRACE(list.grid.toStdString());
            showTab(editor, list.tab);
            clickRow(find<QAbstractItemView>(editor, list.grid), 1);
            const QString left = rowsOf(editor, list.grid).first();
            showTab(editor, General);
            db.DeleteRecs(colleaguesDelete);
            showTab(editor, list.tab);
            EXPECT_EQ(find<RowGrid>(editor, list.grid)->currentRow(), RowGrid::noRow);
            click(editor, list.deleteButton);
            EXPECT_THAT(rowsOf(editor, list.grid), ElementsAre(left));
        }
    });
    EXPECT_THAT(rows("SELECT position FROM qualifications UNION ALL SELECT sday FROM desiredshift "
                     "UNION ALL SELECT sday FROM employeeleave"),
                ElementsAre("Host", "1", "2026-03-03"));
}

TEST_F(EmployeeEditorTest, AMondayWishIsDayTwoWhereTheWeekBeginsOnMonday)
{
    QLocale::setDefault(QLocale("en_GB"));
    session.gi_EmployeeEditorTab = Additional;
    edit(bob, [&](QDialog *editor) {
        prompter.expect(
            "You must select a primary position for an employee before you can add desired shifts.");
        click(editor, "adddesiredshiftbutton");
        choose(editor, "PositionCombo", "Host");
        dialogs.expect("adddesiredshift", [](QDialog *dialog) {
            EXPECT_EQ(itemsOf(dialog, "daycombo").first(), "Monday");
            choose(dialog, "daycombo", "Monday");
            choose(dialog, "shiftCombo", "Day");
            click(dialog, "OKButton");
        });
        click(editor, "adddesiredshiftbutton");
        EXPECT_THAT(rowsOf(editor, "desiredshiftgrid"), ElementsAre("Monday|Day|Host"));
    });
    EXPECT_THAT(rows("SELECT sday FROM desiredshift"), ElementsAre("2"));
}

TEST_F(EmployeeEditorTest, TheLeaveDialogKeepsItsRangeWithinThirtyOneDays)
{
    session.gdt_CurrentDate = march(1);
    session.gi_EmployeeEditorTab = Leave;
    dialogs.expect("employeeleaveedit", [](QDialog *dialog) {
        auto *calendar = find<RangeCalendar>(dialog, "MonthView1");
        const auto shows = [&](int first, int last) {
            const DateRange boxes{find<QDateEdit>(dialog, "startdate")->date(),
                                  find<QDateEdit>(dialog, "enddate")->date()};
            return boxes == DateRange{march(first), march(last)} && boxes == calendar->selection();
        };
        EXPECT_EQ(textOf(dialog, "leavecombo"), "Vacation");
        EXPECT_TRUE(shows(1, 1));
        QTest::mouseClick(calendar, Qt::LeftButton, Qt::ShiftModifier, calendar->dayRect(march(4)).center());
        EXPECT_TRUE(shows(1, 4));
        pickDate(dialog, "enddate", march(46));
        EXPECT_TRUE(shows(16, 46));
        pickDate(dialog, "startdate", march(1));
        EXPECT_TRUE(shows(1, 31));
        pickDate(dialog, "startdate", march(40));
        EXPECT_TRUE(shows(40, 40));
        pickDate(dialog, "enddate", march(2));
        EXPECT_TRUE(shows(2, 2));
        click(dialog, "Command2");
    });
    edit(ann, [&](QDialog *editor) { click(editor, "addleavebutton"); });
    EXPECT_THAT(rows("SELECT * FROM employeeleave"), IsEmpty());
}

TEST_F(EmployeeEditorTest, TheStateCompletesTheSliderFollowsAndNotesStopAtTheirLength)
{
    edit(ann, [&](QDialog *editor) {
        for (const auto &[typed, shown] :
             {std::pair{"c", "CA"}, {"co", "CO"}, {"x", "x"}, {"Ontario", "Ontario"}}) {
            type(editor, "state", typed);
            EXPECT_EQ(textOf(editor, "state"), shown);
        }

        type(editor, "note", QString(260, 'n'));
        EXPECT_EQ(textOf(editor, "note").size(), 255);
        dialogs.expect("commentfrm", [](QDialog *dialog) {
            QApplication::clipboard()->setText("  Keys\n" + QString(300, ' ') + "lost");
            press(find(dialog, "comment"), Qt::Key_A, Qt::ControlModifier);
            press(find(dialog, "comment"), Qt::Key_V, Qt::ControlModifier);
            click(dialog, "OKButton");
        });
        click(editor, "expandbutton");
        EXPECT_EQ(textOf(editor, "note"), "Keys\n");

        showTab(editor, Additional);
        auto *slider = find<QSlider>(editor, "skillslider");
        type(editor, "primaryskill", "2a5");
        EXPECT_EQ(slider->value(), 2);
        EXPECT_EQ(textOf(editor, "primaryskill"), "2");
        press(slider, Qt::Key_Left);
        EXPECT_EQ(textOf(editor, "primaryskill"), "1");
    });
}

TEST_F(EmployeeEditorTest, APictureIsStoredAtOnceAndAnUnreadableOneNeverShows)
{
    const QString photo = makePicture("Ann's photo.JPG", "JPEG");
    writeFile(account.path("broken.png"), "not a picture");
    db.UdateRecs("UPDATE person SET picfile = ? WHERE personid = ?", {account.path("broken.png"), bob});
    session.gi_EmployeeEditorTab = Picture;
    edit(ann, [&](QDialog *editor) {
        desktop.paths = {photo, account.path("broken.png")};
        click(editor, "Command6");
        prompter.expectStart("An error occurred selecting a picture file.");
        click(editor, "Command6");
        EXPECT_TRUE(showsPicture(editor));

        dialogs.expect("picturewindow", [&](QDialog *window) {
            const auto *view = find<DocumentView>(window, "vp");
            EXPECT_EQ(view->zoomPercent(), 50);
            for (int step = 0; step < 12; ++step)
                click(window, "zoominbutton");
            EXPECT_EQ(view->zoomPercent(), 300);
            prompter.expect("User cancelled print dialog");
            click(window, "printbutton");
            window->close();
        });
        click(editor, "picturebutton");

        moveTo(editor, 1);
        EXPECT_FALSE(showsPicture(editor));
        click(editor, "clearbutton");
    });
    EXPECT_THAT(rows("SELECT picfile FROM person"), ElementsAre(photo, ""));
}

} // namespace
} // namespace ombrivel
