#include "employees/EditEmployee.h"

#include "support/DataTest.h"

namespace ombrivel {
namespace {

class EditEmployeeTest : public DataTest
{
protected:
    EmployeeEdit renamed(const QString &fname, const QString &lname)
    {
        EmployeeEdit edit{.record = *readEmployeeRecord(db, ann),
                          .availability = loadavailability(db, ann),
                          .changes = {true, true, true, true}};
        edit.shown = edit.record;
        edit.shownAvailability = edit.availability;
        edit.record.fname = fname;
        edit.record.lname = lname;
        return edit;
    }

    void answerRename(const QString &name, Answer answer)
    {
        prompter.expect("You have changed the name from Ann Lee to " + name + " is this what you want to do?",
                        answer);
    }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
};

TEST_F(EditEmployeeTest, ARenameReachesTheCopiesOfTheNameButOnlyTheOpenSchedule)
{
    addEntry(ann, march(9), "9:00", "17:00");
    addEntry(ann, march(9), "9:00", "17:00", {.sname = "Other"});
    addLeave(ann, march(10));
    addQualification(ann, "Host", 12);
    setAvailability(ann, march(9), QString(24, 'N'));

    answerRename("Ann O'Neil", Answer::Yes);
    EXPECT_TRUE(saveEmployee(context, renamed("Ann", "O'Neil")).saved);

    EXPECT_THAT(rows("SELECT sname, lname FROM sched ORDER BY schedid"),
                ElementsAre("Main|O'Neil", "Other|Lee"));
    EXPECT_THAT(rows("SELECT fullname FROM employeeleave"), ElementsAre("O'Neil, Ann"));
    EXPECT_THAT(rows("SELECT lname FROM person UNION ALL SELECT lname FROM qualifications"),
                ElementsAre("O'Neil", "O'Neil"));
    EXPECT_THAT(rows("SELECT lname, houravail FROM availability"), ElementsAre("O'Neil|" + QString(24, 'N')));
}

TEST_F(EditEmployeeTest, AChangeOfLetterCaseIsARename)
{
    answerRename("Ann LEE", Answer::Yes);
    EXPECT_TRUE(saveEmployee(context, renamed("Ann", "LEE")).saved);
    EXPECT_THAT(rows("SELECT lname FROM person"), ElementsAre("LEE"));
}

TEST_F(EditEmployeeTest, NothingIsWrittenUnlessEveryCheckAndWriteSucceeds)
{
    addPerson({.lname = "Ray", .fname = "Bob", .active = false});
    const QStringList before = allRows();

    prompter.expect("You need to enter a first name or a last name.");
    EXPECT_FALSE(saveEmployee(context, renamed("", "")).saved);

    prompter.expect("A person with the name 'bob RAY' already exists.");
    EXPECT_FALSE(saveEmployee(context, renamed("bob", "RAY")).saved);

    EmployeeEdit edit = renamed("", "Fox");
    answerRename(" Fox", Answer::No);
    EXPECT_FALSE(saveEmployee(context, edit).saved);

    refuseWrites("INSERT", "availability", "NEW.sday = 'Saturday'");
    edit.availability[6].set(0);
    answerRename(" Fox", Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_FALSE(saveEmployee(context, edit).saved);

    edit.record.dob = "2/30/1990";
    edit.record.enddate = "soon";
    answerRename(" Fox", Answer::Yes);
    prompter.expect("Date of birth is not a valid date.");
    EXPECT_EQ(saveEmployee(context, edit).toCorrect, CheckedField::BirthDate);

    EXPECT_EQ(allRows(), before);
}

// What a colleague changed since the editor showed the employee stands where the user left it: the rest of
// his name, the other fields, the other days of his week.
TEST_F(EditEmployeeTest, OnlyWhatTheUserChangedIsWrittenOverTheEmployeeAsStoredNow)
{
    setAvailability(ann, march(9), QString(24, 'N'));
    EmployeeEdit edit = renamed("Anna", "Lee");
    edit.record.city = "Lyon";
    edit.record.doh = "3/2/2026";
    edit.availability[2].set(0);
    db.UdateRecs(
        "UPDATE person SET lname = 'Leeds', phone = '555-0101', dob = '1990-05-04' WHERE personid = ?",
        {ann});
    setAvailability(ann, march(9), QString(23, 'Y') + 'N');

    prompter.expect("You have changed the name from Ann Leeds to Anna Leeds is this what you want to do?",
                    Answer::Yes);
    EXPECT_TRUE(saveEmployee(context, edit).saved);
    EXPECT_THAT(rows("SELECT fname, lname, city, phone, doh, dob FROM person WHERE personid = ?", {ann}),
                ElementsAre("Anna|Leeds|Lyon|555-0101|2026-03-02|1990-05-04"));
    EXPECT_THAT(rows("SELECT sday, lname, fname, houravail FROM availability ORDER BY sday"),
                ElementsAre("Monday|Leeds|Anna|" + QString(23, 'Y') + 'N',
                            "Tuesday|Leeds|Anna|N" + QString(23, 'Y')));
}

TEST_F(EditEmployeeTest, AnEmployeeWhomAColleagueDeletedIsNotReportedAsSaved)
{
    const EmployeeEdit edit = renamed("Ann", "Lee");
    db.DeleteRecs("DELETE FROM person");

    prompter.expect(
        "The employee 'Lee, Ann' no longer exists; it may have been deleted on another computer.");
    EXPECT_FALSE(saveEmployee(context, edit).saved);
    EXPECT_THAT(rows("SELECT * FROM availability"), IsEmpty());
}

} // namespace
} // namespace ombrivel
