#include "employees/EmployeeLists.h"

#include "employees/NewEmployee.h"
#include "support/DataTest.h"

namespace ombrivel {
namespace {

class EmployeeListsTest : public DataTest
{
protected:
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const EmployeeLists lists = EmployeeLists::stored(context, ann);

    /// A name that no list held, written as it stands.
    static KnownItem typed(const QString &name, ItemKind kind = ItemKind::Position)
    {
        return {kind, 0, name};
    }
};

TEST_F(EmployeeListsTest, AQualificationIsNeverThePrimaryPositionAndIsReplacedOnlyOnRequest)
{
    prompter.expect("Please select a position.");
    EXPECT_FALSE(lists.addQualification({}, "Cook"));
    prompter.expect("Primary position is already set to this position.");
    EXPECT_FALSE(lists.addQualification({.position = typed("Cook")}, "Cook"));
    EXPECT_TRUE(lists.addQualification({.position = typed("Host"), .slevel = 3}, "Cook"));

    const QString question =
        "A qualification entry already exists for this employee and position. Would you like to update it?";
    const QualificationChoice raised{
        .position = typed("Host"), .slevel = 7, .hourlyrate = Money::fromDouble(12.5)};
    const QString query = "SELECT lname, fname, position, slevel, hourlyrate FROM qualifications";
    prompter.expect(question, Answer::No);
    EXPECT_FALSE(lists.addQualification(raised, "Cook"));
    EXPECT_THAT(rows(query), ElementsAre("Lee|Ann|Host|3|NULL"));
    prompter.expect(question, Answer::Yes);
    EXPECT_TRUE(lists.addQualification(raised, "Cook"));
    EXPECT_THAT(rows(query), ElementsAre("Lee|Ann|Host|7|12.5"));
}

TEST_F(EmployeeListsTest, ThereIsOneWishForADayAndShift)
{
    prompter.expect("Please select a day.");
    EXPECT_FALSE(lists.addDesiredShift({}));
    prompter.expect("Please select a shift.");
    EXPECT_FALSE(lists.addDesiredShift({.sday = 2}));
    EXPECT_TRUE(lists.addDesiredShift({2, typed("Day", ItemKind::Shift), typed("Cook")}));
    EXPECT_TRUE(lists.addDesiredShift({3, typed("Day", ItemKind::Shift), typed("Cook")}));

    prompter.expect("The desired shift for Monday Day already exists. Would you like to update it?",
                    Answer::No);
    EXPECT_TRUE(lists.addDesiredShift({2, typed("Day", ItemKind::Shift), typed("Host")}));
    prompter.expectStart("The desired shift for Tuesday Day", Answer::Yes);
    EXPECT_TRUE(lists.addDesiredShift({3, typed("Day", ItemKind::Shift), typed("Host")}));
    EXPECT_THAT(rows("SELECT sday, position FROM desiredshift ORDER BY id"), ElementsAre("2|Cook", "3|Host"));
}

TEST_F(EmployeeListsTest, LeaveSkipsDaysAlreadyTakenAndIsAddedWholeOrNotAtAll)
{
    addLeave(ann, march(4), "Sick");
    addLeave(addPerson({.lname = "Ray", .fname = "Bob"}), march(3));
    prompter.expect("Please select the type of leave.");
    EXPECT_FALSE(lists.addLeave({march(3), march(5)}, " "));
    EXPECT_TRUE(lists.addLeave({march(3), march(5)}, " Jury duty "));

    refuseWrites("INSERT", "employeeleave", "NEW.sday = '2026-03-21'");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(lists.addLeave({march(20), march(21)}, "Vacation"), ReportedFailure);

    EXPECT_THAT(
        rows("SELECT sday, fullname, typeofleave FROM employeeleave WHERE personid = 1 ORDER BY sday"),
        ElementsAre("2026-03-03|Lee, Ann|Jury duty", "2026-03-04|Lee, Ann|Sick",
                    "2026-03-05|Lee, Ann|Jury duty"));
}

TEST_F(EmployeeListsTest, StagedRowsBelongToOneComputer)
{
    Colleague colleague(context);
    resetStagedLists(db);
    EXPECT_TRUE(EmployeeLists::staged(context).addLeave(DateRange::oneDay(march(3)), "Ours"));
    resetStagedLists(colleague.context.db);
    EXPECT_TRUE(EmployeeLists::staged(colleague.context).addLeave(DateRange::oneDay(march(4)), "Theirs"));

    EXPECT_TRUE(SaveNewEmployee(context, {.lname = "Fox", .fname = "Cy"}, std::nullopt).saved);
    EXPECT_THAT(rows("SELECT fullname, typeofleave FROM employeeleave"), ElementsAre("Fox, Cy|Ours"));
    EXPECT_EQ(EmployeeLists::staged(colleague.context).leave().size(), 1U);
}

} // namespace
} // namespace ombrivel
