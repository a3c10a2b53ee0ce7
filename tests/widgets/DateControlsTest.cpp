#include "ControlTest.h"
#include "widgets/PeriodBox.h"
#include "widgets/RangeCalendar.h"

#include <QSignalSpy>
#include <QTest>

namespace ombrivel {
namespace {

class RangeCalendarTest : public ControlTest
{
protected:
    void drag(QDate from, QDate to)
    {
        QTest::mousePress(calendar, Qt::LeftButton, {}, calendar->dayRect(from).center());
        QTest::mouseMove(calendar, calendar->dayRect(to).center());
        QTest::mouseRelease(calendar, Qt::LeftButton, {}, calendar->dayRect(to).center());
    }

    RangeCalendar *calendar = shown(new RangeCalendar(march(9)));
};

TEST_F(RangeCalendarTest, DraggingSelectsUpToTheLimitInEitherDirection)
{
    const QSignalSpy clicks(calendar, &RangeCalendar::clicked);
    drag(march(3), march(5));
    EXPECT_EQ(calendar->selection(), DateRange::oneDay(march(5)));

    calendar->selectUpTo(14);
    drag(march(3), march(31));
    EXPECT_EQ(calendar->selection(), (DateRange{march(3), march(16)}));
    drag(march(20), march(1));
    EXPECT_EQ(calendar->selection(), (DateRange{march(7), march(20)}));
    EXPECT_EQ(clicks.size(), 3);

    calendar->selectUpTo(1);
    EXPECT_EQ(calendar->selection(), DateRange::oneDay(march(7)));
}

TEST_F(RangeCalendarTest, ShiftExtendsTheSelectionOntoAnotherPage)
{
    calendar->selectUpTo(31);
    calendar->setDate(march(25));
    click(calendar, "nextMonth");
    QTest::mouseClick(calendar, Qt::LeftButton, Qt::ShiftModifier, calendar->dayRect({2026, 4, 20}).center());
    press(calendar, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(calendar->selection(), (DateRange{march(25), {2026, 4, 21}}));
    EXPECT_EQ(textOf(calendar, "monthTitle"), "April 2026");
}

TEST_F(RangeCalendarTest, WholeWeeksBeginOnTheChosenWeekday)
{
    calendar->setFirstDayOfWeek(4);
    calendar->selectWholeWeeks();
    EXPECT_EQ(calendar->selection(), (DateRange{march(4), march(10)}));
    EXPECT_EQ(calendar->date(), march(9));

    drag(march(2), march(2));
    EXPECT_EQ(calendar->selection(), (DateRange{{2026, 2, 25}, march(3)}));
    EXPECT_EQ(calendar->date(), QDate(2026, 2, 25));
}

// Days beyond the calendar's ends have no stored form.
TEST_F(RangeCalendarTest, TheUserPicksNoDayBeyondTheCalendar)
{
    const QDate last(9999, 12, 31);
    calendar->selectUpTo(7);
    calendar->setDate(last.addDays(-1));
    click(calendar, "nextMonth");
    click(calendar, "nextYear");
    EXPECT_EQ(textOf(calendar, "monthTitle"), "December 9999");
    drag(last.addDays(-1), last.addDays(2));
    EXPECT_EQ(calendar->selection(), (DateRange{last.addDays(-1), last}));
    press(calendar, Qt::Key_Down);
    EXPECT_EQ(calendar->selection(), DateRange::oneDay(last));

    const QDate first(100, 1, 1);
    calendar->setDate(first);
    const QString firstMonth = textOf(calendar, "monthTitle");
    click(calendar, "previousMonth");
    EXPECT_EQ(textOf(calendar, "monthTitle"), firstMonth);
    press(calendar, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(calendar->selection(), DateRange::oneDay(first));
}

using PeriodBoxTest = ControlTest;

TEST_F(PeriodBoxTest, WeekSetsTheDatesOnceAndDayIgnoresTheEnd)
{
    PeriodBox *box = shown(new PeriodBox(context, PeriodBox::Variant::Payroll));
    const QSignalSpy choices(box, &PeriodBox::periodChosen);
    const QSignalSpy changes(box, &PeriodBox::datesChanged);
    EXPECT_FALSE(find(box, "enddate")->isEnabled());
    pickDate(box, "startdate", march(18));
    EXPECT_EQ(box->range(), DateRange::oneDay(march(18)));

    click(box, "weekoption");
    EXPECT_EQ(box->range(), (DateRange{march(15), march(21)}));
    EXPECT_TRUE(find(box, "enddate")->isEnabled());
    pickDate(box, "startdate", march(25));
    EXPECT_EQ(box->range(), (DateRange{march(25), march(21)}));
    EXPECT_EQ(choices.size(), 1);
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(PeriodBoxTest, TheHoursReportsDatesFollowEachOther)
{
    PeriodBox *box = shown(new PeriodBox(context, PeriodBox::Variant::Hours));
    click(box, "weekoption");
    pickDate(box, "startdate", march(11));
    EXPECT_EQ(box->range(), (DateRange{march(11), march(17)}));

    click(box, "daterangeoption");
    pickDate(box, "startdate", march(20));
    EXPECT_EQ(box->range(), DateRange::oneDay(march(20)));
    pickDate(box, "enddate", march(2));
    EXPECT_EQ(box->range(), DateRange::oneDay(march(2)));
}

TEST_F(PeriodBoxTest, TheLeaveListHasLongerPeriodsAndTheCurrentDaysWeek)
{
    PeriodBox *box = shown(new PeriodBox(context, PeriodBox::Variant::Leave));
    pickDate(box, "startdate", {2028, 2, 10});
    EXPECT_EQ(box->endDate(), QDate(2028, 2, 10));
    click(box, "monthoption");
    EXPECT_EQ(box->range(), (DateRange{{2028, 2, 1}, {2028, 2, 29}}));
    click(box, "yearoption");
    EXPECT_EQ(box->range(), (DateRange{{2028, 1, 1}, {2028, 12, 31}}));
    click(box, "weekoption");
    EXPECT_EQ(box->range(), (DateRange{march(8), march(14)}));
}

} // namespace
} // namespace ombrivel
