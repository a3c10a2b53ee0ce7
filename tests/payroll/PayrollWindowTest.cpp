#include "PayrollWindowTest.h"

namespace ombrivel {

PayrollWindowTest::PayrollWindowTest()
{
    addPosition("Waiter", 8);
    addPosition("Cook", 9);
    addPosition("Host", std::nullopt);
    addPosition("Porter", 7);
    addShift("Night", "22:00", "07:00");

    bob =
        addPerson({.lname = "Ray", .fname = "Bob", .primpos = "Waiter", .hourlyrate = Money::fromDouble(20)});
    for (int day = 10; day <= 14; ++day)
        addEntry(bob, march(day), "22:00", "07:00", {.shift = "Night"});
    addEntry(bob, march(15), "09:00", "19:00");

    ann = addPerson(
        {.lname = "Lee", .fname = "Ann", .primpos = "Cook", .hourlyrate = Money::fromDouble(10.01)});
    addQualification(ann, "Waiter", 14);
    addEntry(ann, march(9), "09:00", "16:30");
    addEntry(ann, march(10), "10:00", "17:00", {.position = "Waiter"});

    addEntry(addPerson({.lname = "Orr", .fname = "Cy", .primpos = "Host"}), march(9), "12:00", "16:00");

    const qint64 inactive = addPerson({.lname = "Gone",
                                       .fname = "Di",
                                       .primpos = "Cook",
                                       .hourlyrate = Money::fromDouble(50),
                                       .active = false});
    addEntry(inactive, march(9), "09:00", "17:00");
    addEntry(unassignedId, march(9), "09:00", "17:00", {.position = "Porter"});
    addEntry(ann, march(7), "22:00", "06:00");
    addSchedule("Other");
    addEntry(bob, march(9), "09:00", "17:00", {.sname = "Other"});
}

ChildWindow *PayrollWindowTest::startWith(const QString &command)
{
    EXPECT_TRUE(start());
    return open(command);
}

QStringList PayrollWindowTest::refreshed(const QWidget *window)
{
    click(window, "refreshbutton");
    return rowsOf(window, "paylistview");
}

} // namespace ombrivel
