#include "payroll/DailySales.h"
#include "payroll/Estimates.h"
#include "payroll/Overtime.h"
#include "payroll/SalesEstimate.h"
#include "payroll/WeeklyPayroll.h"
#include "support/DataTest.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

using enum EstimateRequest::Grouping;

QString figuresOf(const Labor &labor)
{
    return QString("%1|%2|%3")
        .arg(formatHours(labor.minutes))
        .arg(labor.shifts)
        .arg(formatCurrency(labor.wages.exact()));
}

class CostingTest : public DataTest
{
protected:
    CostingTest() { addPosition("Cook", 9); }

    QString estimated(EstimateRequest::Grouping grouping, Rates rates)
    {
        return figuresOf(totalOf(estimatePayroll(context, {week, grouping, rates}).value()));
    }

    const DateRange week{march(8), march(14)};
    const qint64 dee = addPerson({.lname = "Dee", .primpos = "Cook", .hourlyrate = Money::fromDouble(10)});
};

TEST_F(CostingTest, EachComputationTreatsOddEntriesInItsOwnWay)
{
    addEntry(dee, march(9), "09:00", "17:00");
    addEntry(dee, march(9), "17:00", "20:00", {.position = "Deleted"});
    addEntry(dee, march(9), "20:00", "21:00", {.position = "cook"});
    FixtureRows(db).UdateRecs("UPDATE sched SET endtime = '2026-03-10 10:00:00' WHERE schedid = ?",
                              {addEntry(dee, march(10), "12:00", "13:00")});
    FixtureRows(db).UdateRecs("UPDATE sched SET strttime = NULL WHERE schedid = ?",
                              {addEntry(dee, march(11), "12:00", "13:00")});
    addEntry(dee, march(9), "09:00", "17:00", {.sname = undoScheduleName});
    options.gb_CheckConflictAllSchedules = true;

    EXPECT_EQ(estimated(Employees, Rates::Employee), "12.00|5|$120.00"); // 8 + 3 + 1
    EXPECT_EQ(estimated(Employees, Rates::Base), "7.00|5|$63.00");       // 8 + 1 - 2
    EXPECT_EQ(estimated(Positions, Rates::Employee), "6.00|3|$60.00");   // 8 - 2
    EXPECT_EQ(estimated(Positions, Rates::Base), "7.00|4|$63.00");       // 8 + 1 - 2
    EXPECT_EQ(figuresOf(estimateWithSales(context, week, Rates::Employee)->total.labor), "12.00|5|$120.00");
    EXPECT_EQ(figuresOf(estimateWithSales(context, week, Rates::Base)->total.labor), "9.00|5|$81.00");
    EXPECT_EQ(figuresOf(totalOf(*CalcOvertimePayroll(context, week))), "12.00|5|$120.00");
    EXPECT_EQ(tableRows(*BuildWeeklyPayroll(context, {march(9)}, {})).at(1),
              "Dee|10.00|5|$10.00|$100.00|$0.00|$100.00"); // 8 + 3 + 1 - 2
}

TEST_F(CostingTest, TheFirstQualificationGivesTheRateOutsideThePrimaryPosition)
{
    addEntry(dee, march(9), "09:00", "10:00", {.position = "Waiter"});
    addQualification(addPerson({.lname = "Other", .primpos = "Cook"}), "Waiter", 77);
    addQualification(dee, "WAITER", 12);
    addQualification(dee, "Waiter", 99);

    const std::pair<const char *, const char *> steps[] = {
        {"UPDATE person SET primpos = 'Cook'", "1.00|1|$12.00"},
        {"UPDATE person SET primpos = 'Waiter'", "1.00|1|$10.00"},
        {"UPDATE person SET primpos = NULL", "1.00|1|$10.00"},
        {"UPDATE person SET primpos = ''", "1.00|1|$12.00"},
        {"UPDATE qualifications SET hourlyrate = 0 WHERE qualid = 2", "1.00|1|$0.00"},
        {"UPDATE qualifications SET hourlyrate = NULL WHERE qualid = 2", "1.00|1|$10.00"},
        {"UPDATE person SET hourlyrate = NULL", "1.00|1|$0.00"},
    };
    for (const auto &[change, figures] : steps) {
        db.UdateRecs(change);
        EXPECT_EQ(estimated(Employees, Rates::Qualification), figures) << change;
    }
}

TEST_F(CostingTest, TotalsSumTheUnroundedFigures)
{
    for (const char *name : {"A", "B", "C"})
        addEntry(addPerson({.lname = name, .hourlyrate = Money::fromDouble(10)}), march(9), "09:00", "09:20");

    EXPECT_EQ(estimated(Employees, Rates::Employee), "1.00|3|$10.00");
    const QStringList table = tableRows(*BuildWeeklyPayroll(context, {march(9)}, {}));
    EXPECT_EQ(table.at(1), "A|0.33|1|$10.00|$3.33|$0.00|$3.33");
    EXPECT_EQ(table.last(), "Total|1.00|3||$10.00|$0.00|$10.00");
}

TEST_F(CostingTest, OvertimeBeginsAboveTheThreshold)
{
    const struct
    {
        int threshold;
        double factor;
        qint64 minutes;
        const char *regular;
        const char *overtime;
    } cases[] = {
        {40, 1.5, 2400, "$400.00", "$0.00"},  {40, 1.5, 2401, "$400.00", "$0.25"},
        {40, 1.5, 2700, "$400.00", "$75.00"}, {35, 0.5, 2700, "$350.00", "$50.00"},
        {0, 1.33, 90, "$0.00", "$19.95"},     {-5, 1.5, 0, "$0.00", "$0.00"},
    };
    for (const auto &[threshold, factor, minutes, regular, overtime] : cases) {
        options.gi_OvertimeThreshold = threshold;
        options.gd_OvertimeFactor = factor;
        const OvertimePay pay = splitAtOvertime(options, minutes, Money::fromDouble(10));
        EXPECT_EQ(formatCurrency(pay.regular.exact()), regular) << minutes;
        EXPECT_EQ(formatCurrency(pay.overtime.exact()), overtime) << minutes;
    }
}

TEST_F(CostingTest, NothingIsComputedOrStoredWithoutThePayrollRight)
{
    becomeUser({Right::Schedule});
    for (int refusal = 0; refusal < 5; ++refusal)
        prompter.expect(noPermission);
    EXPECT_FALSE(estimatePayroll(context, {week}));
    EXPECT_FALSE(estimateWithSales(context, week, Rates::Employee));
    EXPECT_FALSE(CalcOvertimePayroll(context, week));
    EXPECT_FALSE(BuildWeeklyPayroll(context, {march(9)}, {}));
    EXPECT_FALSE(storeWeekSales(context, march(9), {}));
    EXPECT_THAT(rows("SELECT * FROM daynote"), IsEmpty());
}

} // namespace
} // namespace ombrivel
