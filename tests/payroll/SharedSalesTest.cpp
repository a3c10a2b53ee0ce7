#include "core/OpenSchedule.h"
#include "payroll/DailySales.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

using SharedSalesTest = DataTest;

// A colleague renames or deletes the open schedule while its week of sales is being edited.
TEST_F(SharedSalesTest, AWeekIsStoredUnderTheNewNameAndNotForADeletedSchedule)
{
    options.gs_WeekStartDay = "Sunday";
    WeekSales sales;
    sales[1] = Money::fromDouble(120);

    colleagueChanges(Meanwhile::Renamed);
    EXPECT_TRUE(storeWeekSales(context, march(9), sales));
    EXPECT_THAT(rows("SELECT sname, sday, dailysales FROM daynote WHERE dailysales IS NOT NULL"),
                ElementsAre("Shop|2026-03-09|120"));
    EXPECT_EQ(session.openScheduleName(), "Shop");
    EXPECT_EQ(readWeekSales(context, march(9))[1], Money::fromDouble(120));

    db.UdateRecs("UPDATE schedname SET schedname = 'Main'");
    FixtureRows(db).UdateRecs("UPDATE daynote SET sname = 'Main'");
    session.setOpenSchedule({session.openScheduleKey(), "Main"});
    colleagueChanges(Meanwhile::Deleted);
    const QStringList before = allRows();
    prompter.expect(mainIsGone);
    EXPECT_THROW((void)storeWeekSales(context, march(9), sales), ScheduleGone);
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.hasOpenSchedule());
    EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
}

} // namespace
} // namespace ombrivel
