#include "support/WindowTest.h"

#include <QTableView>

namespace ombrivel {
namespace {

class HoursAndShiftsTest : public WindowTest
{
protected:
    ChildWindow *openList()
    {
        EXPECT_TRUE(start());
        return open("mnuemployeehoursshifts");
    }
    QStringList listed() { return rowsOf(child(Form::hoursshifts), "leavelistview"); }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 bob = addPerson({.lname = "Fox", .fname = "Bob"});
};

TEST_F(HoursAndShiftsTest, SumsThePeriodForEverybodyOrForOne)
{
    addEntry(ann, march(9), "08:00", "11:30");
    addEntry(ann, march(9), "13:00", "17:00");
    addEntry(bob, march(8), "22:00", "06:00");
    addEntry(bob, march(15), "09:00", "10:00");
    addEntry(bob, march(9), "09:00", "10:00", {.sname = "Other"});
    addEntry(unassignedId, march(9), "09:00", "10:00");
    ChildWindow *list = openList();
    EXPECT_THAT(listed(), ElementsAre("Fox, Bob||0", "Lee, Ann|7.50|2"));
    EXPECT_EQ(textOf(list, "heading"), "Employee hours and shift totals 3/9/2026");

    db.UdateRecs("UPDATE person SET active = 0 WHERE personid = ?", {bob});
    click(list, "weekoption");
    EXPECT_THAT(listed(), ElementsAre("Lee, Ann|7.50|2"));
    EXPECT_EQ(textOf(list, "heading"), "Employee hours and shift totals 3/8/2026  to  3/14/2026");
    choose(list, "personcombo", "Fox, Bob");
    EXPECT_THAT(listed(), ElementsAre("Fox, Bob|8.00|1"));
    pickDate(list, "startdate", march(9));
    EXPECT_THAT(listed(), ElementsAre("Fox, Bob|1.00|1"));

    trigger("mnuPrintPreview");
    EXPECT_EQ(child(Form::printlist)->windowTitle(), textOf(list, "heading"));
}

TEST_F(HoursAndShiftsTest, SortsHoursAsNumbersAndRemembersTheColumnOverARefresh)
{
    addEntry(ann, march(9), "08:00", "17:00");
    addEntry(bob, march(9), "08:00", "18:00");
    openList();
    const QStringList annFirst{"Lee, Ann|9.00|1", "Fox, Bob|10.00|1"};
    clickHeading(find<QTableView>(child(Form::hoursshifts), "leavelistview"), 1);
    EXPECT_EQ(listed(), annFirst);
    trigger("mnurefresh");
    EXPECT_NE(listed(), annFirst);
    clickHeading(find<QTableView>(child(Form::hoursshifts), "leavelistview"), 1);
    EXPECT_NE(listed(), annFirst);
}

TEST_F(HoursAndShiftsTest, AReversedRangeIsRefusedOnceAndAFailedReadEachTime)
{
    ChildWindow *list = openList();
    click(list, "weekoption");
    pickDate(list, "enddate", march(1));
    prompter.expect("The start date cannot be greater than the end date.");
    click(list, "daterangeoption");
    trigger("mnurefresh");
    EXPECT_THAT(listed(), IsEmpty());

    breakTable("sched");
    prompter.expectStart(readFailed);
    prompter.expect("Unable to create the Hours/Shifts report.");
    click(list, "dayoption");
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(HoursAndShiftsTest, SaysWhenThereIsNobody)
{
    db.UdateRecs("UPDATE person SET active = 0");
    prompter.expect("There are no personnel.");
    EXPECT_THAT(itemsOf(openList(), "personcombo"), ElementsAre("All"));
}

} // namespace
} // namespace ombrivel
