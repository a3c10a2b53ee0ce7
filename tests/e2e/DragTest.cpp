#include "e2e/Hands.h"
#include "schedule/DailyFixture.h"

#include <QTest>

namespace ombrivel {
namespace {

using DragTest = DailyFixture;

TEST_F(DragTest, AnEmployeeDraggedOntoTheGridIsScheduledAndStaysSo)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    choose(window(), "shiftCombo", "Night");
    choose(window(), "SectionCombo", "Bar");

    hands::drag(hands::centreOfRow(list(), AnnRow), hands::centreOf(grid()->viewport()));
    hands::waitUntil([&] { return grid()->rowCount() == 1; }, "the entry on the grid");

    EXPECT_THAT(rowsOf(daily(), "Grid1"), testing::ElementsAre("Lee, Ann|Cook|10:00pm|6:00am|Night|Bar|"));
    EXPECT_EQ(mark(AnnRow), Mark::Scheduled);
    EXPECT_EQ(textOf(daily(), "NumHoursTodayLabel"), "Hours scheduled: 8.00");
    EXPECT_EQ(textOf(daily(), "LaborEstimate"), "Labor Cost: $80.00");

    restart();
    EXPECT_THAT(namesIn(grid()), testing::ElementsAre("Lee, Ann"));
}

} // namespace
} // namespace ombrivel
