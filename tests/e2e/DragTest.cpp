#include "schedule/DailyFixture.h"

#include <QProcess>
#include <QTest>

namespace ombrivel {
namespace {

/// The X server's own pointer, moved as a hand on the mouse moves it.
void xdotool(const QStringList &arguments)
{
    ASSERT_EQ(QProcess::execute("xdotool", arguments), 0) << arguments.join(' ').toStdString();
    QTest::qWait(50);
}

void moveTo(const QPoint &place)
{
    xdotool({"mousemove", QString::number(place.x()), QString::number(place.y())});
}

QPoint middleOf(const QAbstractItemView *view, const QRect &area)
{
    return view->viewport()->mapToGlobal(area.center());
}

using DragTest = DailyFixture;

TEST_F(DragTest, AnEmployeeDraggedOntoTheGridIsScheduledAndStaysSo)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    choose(window(), "shiftCombo", "Night");
    choose(window(), "SectionCombo", "Bar");

    const QPoint from = middleOf(list(), list()->visualRect(list()->model()->index(AnnRow, 0)));
    const QPoint to = middleOf(grid(), grid()->viewport()->rect());
    moveTo(from);
    xdotool({"mousedown", "1"});
    constexpr int steps = 5;
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    xdotool({"mouseup", "1"});

    EXPECT_THAT(rowsOf(daily(), "Grid1"), testing::ElementsAre("Lee, Ann|Cook|10:00pm|6:00am|Night|Bar|"));
    EXPECT_EQ(mark(AnnRow), Mark::Scheduled);
    EXPECT_EQ(textOf(daily(), "NumHoursTodayLabel"), "Hours scheduled: 8.00");
    EXPECT_EQ(textOf(daily(), "LaborEstimate"), "Labor Cost: $80.00");

    restart();
    EXPECT_THAT(namesIn(grid()), testing::ElementsAre("Lee, Ann"));
}

} // namespace
} // namespace ombrivel
