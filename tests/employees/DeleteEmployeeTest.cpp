#include "employees/DeleteEmployee.h"

#include "schedule/AddEntry.h"
#include "support/DataTest.h"

namespace ombrivel {
namespace {

class DeleteEmployeeTest : public DataTest
{
protected:
    qint64 addWithEverything(const Person &person)
    {
        const qint64 personid = addPerson(person);
        setAvailability(personid, march(9), QString(24, 'N'));
        addDesiredShift(personid, 2, "Day", "Cook");
        addLeave(personid, march(10));
        addQualification(personid, "Host", 12);
        return personid;
    }

    const QString question = "Are you sure you want to delete Ann Lee ?";
};

TEST_F(DeleteEmployeeTest, RemovesTheEmployeesOwnRowsAndKeepsTheEntries)
{
    addWithEverything({.lname = "Ray", .fname = "Bob"});
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    addEntry(ann, march(9), "9:00", "17:00");
    QStringList expected = allRows();
    expected.removeIf([](const QString &row) { return row.startsWith("person|2|"); });
    setAvailability(ann, march(9), QString(24, 'N'));
    addDesiredShift(ann, 2, "Day", "Cook");
    addLeave(ann, march(10));
    addQualification(ann, "Host", 12);

    prompter.expect(question, Answer::Yes);
    EXPECT_TRUE(deleteEmployee(context, ann));
    EXPECT_EQ(allRows(), expected);
}

TEST_F(DeleteEmployeeTest, AnEmployeeDeletedHereIsNotSaidToHaveBeenDeletedElsewhere)
{
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 bob = addPerson({.lname = "Ray", .fname = "Bob"});
    prompter.expect(question, Answer::Yes);
    EXPECT_TRUE(deleteEmployee(context, ann));
    db.DeleteRecs("DELETE FROM person WHERE personid = ?", {bob}); // As another computer would.

    prompter.expect("The employee 'Lee, Ann' no longer exists.");
    EXPECT_FALSE(addToSchedule(context, {ann, "Lee, Ann"}, {at("09:00"), at("17:00")}));
    prompter.expect(
        "The employee 'Ray, Bob' no longer exists; it may have been deleted on another computer.");
    EXPECT_FALSE(addToSchedule(context, {bob, "Ray, Bob"}, {at("09:00"), at("17:00")}));
    EXPECT_THAT(rows("SELECT * FROM sched"), IsEmpty());
}

TEST_F(DeleteEmployeeTest, DeletesNothingWhenDeclinedRefusedOrFailing)
{
    const qint64 ann = addWithEverything({.lname = "Lee", .fname = "Ann"});
    const QStringList before = allRows();

    EXPECT_FALSE(deleteEmployee(context, unassignedId));

    prompter.expect(question, Answer::No);
    EXPECT_FALSE(deleteEmployee(context, ann));

    refuseWrites("DELETE", "qualifications");
    prompter.expect(question, Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW(deleteEmployee(context, ann), ReportedFailure);

    becomeUser({Right::EmployeeView});
    prompter.expect(noPermission);
    EXPECT_FALSE(deleteEmployee(context, ann));
    EXPECT_EQ(allRows(), before);
}

} // namespace
} // namespace ombrivel
