#include "DailyFixture.h"

#include <QAction>
#include <QDateEdit>
#include <QTest>

namespace ombrivel {
namespace {

class BarsTest : public DailyFixture
{
protected:
    QString quickBar()
    {
        const auto time = [this](const char *name) {
            const QWidget *entry = find(window(), name);
            return textOf(entry, "TETxtHr") + ':' + textOf(entry, "TeTxtMin") + textOf(entry, "TEAmPm");
        };
        return QStringList{textOf(window(), "shiftCombo"), time("TEFrame1"), time("TEFrame0"),
                           textOf(window(), "PositionCombo"), textOf(window(), "SectionCombo")}
            .join('|');
    }

    QString picker() { return textOf(window(), "tooldate"); }
};

TEST_F(BarsTest, TheMarksFollowTheQuickBarsTimesWhichSurviveARestart)
{
    setAvailability(ann, march(9), "YYYYYYNYYYYYYYYYYYYYYYYY");
    ASSERT_TRUE(start());
    EXPECT_EQ(quickBar(), "|09:00AM|05:00PM||");
    EXPECT_EQ(mark(AnnRow), Mark::None);

    choose(window(), "shiftCombo", "Early");
    choose(window(), "PositionCombo", "Cook");
    choose(window(), "SectionCombo", "Bar");
    EXPECT_EQ(quickBar(), "Early|6:00AM|2:30PM|Cook|Bar");
    EXPECT_EQ(mark(AnnRow), Mark::Unavailable);
    type(startTime(), "TETxtHr", "");
    EXPECT_EQ(mark(AnnRow), Mark::None);
    type(startTime(), "TETxtHr", "5");
    EXPECT_EQ(mark(AnnRow), Mark::Unavailable);

    restart();
    EXPECT_EQ(quickBar(), "Early|05:00AM|02:30PM|Cook|Bar");
    choose(window(), "PositionCombo", "Baker");
    daily()->closeWindow();
    trigger("mnudailyschedule");
    EXPECT_EQ(quickBar(), "Early|05:00AM|02:30PM|Baker|Bar");
}

TEST_F(BarsTest, OneSavedTimeThatIsNoneResetsBoth)
{
    context.settings.SaveSetting("SBStrtTime", "11:30 PM");
    for (const char *end : {"25:00 PM", "07:xx AM", "07:00 ??"}) {
        context.settings.SaveSetting("SBEndTime", end);
        ASSERT_TRUE(start());
        EXPECT_EQ(quickBar(), "|09:00AM|05:00PM||") << end;
    }
}

TEST_F(BarsTest, TheQuickBarFollowsChangedShifts)
{
    ASSERT_TRUE(start());
    choose(window(), "shiftCombo", "Night");
    db.UdateRecs("UPDATE shift SET endtime = '07:15:00' WHERE name = 'Night'");
    addSection("Patio");
    frame().announce(Change::WorkplaceLists);
    EXPECT_EQ(quickBar(), "Night|10:00PM|7:15AM||");
    EXPECT_THAT(itemsOf(window(), "SectionCombo"), ElementsAre(" ", "Bar", "Patio"));

    db.DeleteRecs("DELETE FROM shift");
    frame().announce(Change::WorkplaceLists);
    EXPECT_EQ(quickBar(), "|09:00AM|05:00PM||");
}

TEST_F(BarsTest, TheDateBarMovesTheDay)
{
    ASSERT_TRUE(start());
    pickDate(window(), "tooldate", {2026, 1, 31});
    const std::pair<const char *, QDate> steps[] = {
        {"monthplus", {2026, 2, 28}},  {"SSCommand2", {2026, 1, 28}}, {"yearplus", {2027, 1, 27}},
        {"weekplus", {2027, 2, 3}},    {"dayPlus", {2027, 2, 4}},     {"SSCommand4", {2026, 2, 5}},
        {"SSCommand3", {2026, 1, 29}}, {"SSCommand1", {2026, 1, 28}},
    };
    for (const auto &[button, day] : steps) {
        click(window(), button);
        EXPECT_EQ(session.gdt_CurrentDate, day) << button;
    }
    EXPECT_EQ(picker(), "Wednesday, January 28, 2026");
    EXPECT_EQ(textOf(daily(), "datelabeldailyflex"), "Wednesday Jan 28, 2026");

    daily()->closeWindow();
    addSchedule("Other");
    openNamed(context, " Other ");
    click(window(), "dayPlus");
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Other");
}

TEST_F(BarsTest, TheDayStopsAtTheCalendarsLastDay)
{
    ASSERT_TRUE(start());
    pickDate(window(), "tooldate", {9999, 12, 31});
    click(window(), "dayPlus");
    EXPECT_EQ(session.gdt_CurrentDate, QDate(9999, 12, 31));
    activate(window());
    grid()->setFocus();
    press(grid(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(session.gdt_CurrentDate, QDate(9999, 12, 31));
    EXPECT_EQ(picker(), "Friday, December 31, 9999");
}

TEST_F(BarsTest, TheDayStopsAtTheCalendarsFirstDay)
{
    ASSERT_TRUE(start());
    pickDate(window(), "tooldate", {100, 1, 3});
    EXPECT_EQ(session.gdt_CurrentDate, QDate(100, 1, 3));
    for (const char *step : {"SSCommand3", "SSCommand1", "SSCommand2", "SSCommand4"}) {
        click(window(), step);
        EXPECT_EQ(session.gdt_CurrentDate, QDate(100, 1, 1)) << step;
    }
    EXPECT_EQ(picker(), "Friday, January 1, 0100");
}

TEST_F(BarsTest, ThePickersFormatIsChosenByExampleAndKept)
{
    ASSERT_TRUE(start());
    const auto caption = [this](const char *item) { return find<QAction>(window(), item)->text(); };
    for (const char *item :
         {"mnummmddyyyy", "mnummddyyyy", "mnuddddmmmddyyyy", "mnuddddmmmmddyyyy", "mnudddmmmddyyyy",
          "mnuddmmyy", "mnuddmmyyyy", "mnuddmmmyyyydash", "mnuddmmmmyyyy", "mnummddyyddd"}) {
        trigger(item);
        EXPECT_EQ(picker(), caption(item));
    }
    trigger("mnushortdate");
    EXPECT_EQ(picker() + "  <Short Date>", caption("mnushortdate"));
    trigger("mnuddmmyydash");
    EXPECT_EQ(caption("mnuddmmyydash") + ' ' + picker(), "09-03-26 09-03-2026");

    trigger("mnuddmmyy");
    restart();
    EXPECT_EQ(picker(), "09/03/26");

    // A date typed with two digits of the year stays in this century.
    auto *box = find<QDateEdit>(window(), "tooldate");
    box->setFocus();
    box->setSelectedSection(QDateEdit::DaySection);
    QTest::keyClicks(box, "25/08/27");
    press(box, Qt::Key_Return);
    EXPECT_EQ(session.gdt_CurrentDate, QDate(2027, 8, 25));
}

} // namespace
} // namespace ombrivel
