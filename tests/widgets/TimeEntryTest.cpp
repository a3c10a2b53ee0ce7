#include "widgets/TimeEntry.h"

#include "ControlTest.h"

#include <QSignalSpy>
#include <QTest>

namespace ombrivel {
namespace {

using Variant = TimeEntry::Variant;
using TimeEntryTest = ControlTest;

TEST_F(TimeEntryTest, KeysThatMakeNoHourOrMinuteAreDropped)
{
    TimeEntry *entry = shown(new TimeEntry(Variant::QuickBar));
    const char *cases[][3] = {
        {"TETxtHr", "13", "1"},   {"TETxtHr", "121", "12"}, {"TETxtHr", "x-7", "7"}, {"TeTxtMin", "60", "6"},
        {"TeTxtMin", "59", "59"}, {"TEAmPm", "px", "PM"},   {"TEAmPm", "A1", "AM"},
    };
    for (const auto &[box, keys, shows] : cases) {
        type(entry, box, keys);
        EXPECT_EQ(textOf(entry, box), shows) << keys;
    }

    type(entry, "TETxtHr", "1");
    press(find(entry, "TETxtHr"), Qt::Key_Home);
    QTest::keyClicks(find(entry, "TETxtHr"), "20");
    EXPECT_EQ(entry->texts().hour, "01");
}

// The keys go wherever the focus is, as the keyboard's do.
TEST_F(TimeEntryTest, ATimeTypedWholeIsTheTimeTaken)
{
    const std::pair<const char *, QTime> typed[] = {
        {"06:00 AM", QTime(6, 0)},
        {"6.30pm", QTime(18, 30)},
        {"12:05 a", QTime(0, 5)},
        {"11:45 PM", QTime(23, 45)},
    };
    for (const Variant variant :
         {Variant::QuickBar, Variant::EntryDialog, Variant::ShiftDialog, Variant::Finder}) {
        TimeEntry *entry = shown(new TimeEntry(variant));
        for (const auto &[keys, time] : typed) {
            entry->setTexts({"8", "02", "AM"});
            find(entry, "TETxtHr")->setFocus();
            for (const QChar key : QString(keys))
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
            moveFocusAway();
            EXPECT_EQ(entry->time(), time) << keys;
        }
    }
}

TEST_F(TimeEntryTest, ArrowsStepTheBoxThatHadTheFocusAndWrap)
{
    TimeEntry *entry = shown(new TimeEntry(Variant::Finder));
    const char *cases[][4] = {
        {"TETxtHr", "12", "1", "11"},   {"TETxtHr", "01", "2", "12"},  {"TETxtHr", "", "1", "12"},
        {"TeTxtMin", "57", "00", "55"}, {"TeTxtMin", "7", "10", "05"}, {"TeTxtMin", "00", "05", "55"},
        {"TeTxtMin", "55", "00", "50"}, {"TEAmPm", "PM", "AM", "AM"},  {"TEAmPm", "", "PM", "PM"},
    };
    for (const auto &[name, from, up, down] : cases) {
        auto *box = find<QLineEdit>(entry, name);
        box->setFocus();
        moveFocusAway();
        box->setText(from);
        click(entry, "Up");
        EXPECT_EQ(box->selectedText(), up) << from;
        box->setText(from);
        press(box, Qt::Key_Down);
        EXPECT_EQ(box->selectedText(), down) << from;
    }
}

TEST_F(TimeEntryTest, VariantsDifferOnLeavingABoxAndInTheFirstStep)
{
    const struct
    {
        Variant variant;
        TimeEntry::Texts texts;
    } cases[] = {
        {Variant::QuickBar, {"09", "00", "AM"}},
        {Variant::EntryDialog, {"09", "", "AM"}},
        {Variant::ShiftDialog, {"9", "", "PM"}},
    };
    for (const auto &[variant, texts] : cases) {
        TimeEntry *entry = shown(new TimeEntry(variant));
        click(entry, "Up");
        type(entry, "TETxtHr", "9");
        type(entry, "TeTxtMin", "");
        moveFocusAway();
        EXPECT_EQ(entry->texts(), texts) << int(variant);
    }
}

TEST_F(TimeEntryTest, ShowsEveryTimeAsItReadsItAndReportsOnlyTheUsersChanges)
{
    TimeEntry *entry = shown(new TimeEntry(Variant::EntryDialog));
    const QSignalSpy changes(entry, &TimeEntry::changed);
    for (int hour = 0; hour < 24; ++hour) {
        entry->setTime({hour, 5});
        EXPECT_EQ(entry->time(), QTime(hour, 5));
    }
    entry->setTime(at("00:30"));
    EXPECT_EQ(entry->texts(), (TimeEntry::Texts{"12", "30", "AM"}));
    entry->setTexts({"0", "5", "PM"});
    EXPECT_EQ(entry->time(), at("12:05"));
    EXPECT_EQ(changes.size(), 0);

    type(entry, "TETxtHr", "");
    EXPECT_FALSE(entry->time().isValid());
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(TimeEntryTest, TheCheckNamesTheFirstFaultInItsOwnersWords)
{
    const TimeEntry::Texts good{"9", "", "AM"};
    const struct
    {
        Variant variant;
        TimeEntry::Texts start;
        TimeEntry::Texts end;
        const char *text;
        Icon icon;
        QString title = gs_AppTitle;
    } cases[] = {
        {Variant::QuickBar, {}, {}, "Please enter a valid start time.", Icon::Exclamation},
        {Variant::EntryDialog, {"x"}, {}, "Please enter a valid end time.", Icon::Exclamation},
        {Variant::QuickBar, {"x"}, {"13"}, "Hour value for Start Time is not valid.", Icon::Exclamation},
        {Variant::QuickBar, {"0", "60"}, good, "Minute value must be between 0 and 59.", Icon::Exclamation},
        {Variant::QuickBar, good, {"1", "x"}, "Minute value for End Time is not valid.", Icon::Exclamation},
        {Variant::ShiftDialog, good, {}, "Please enter the start and end times.", Icon::None},
        {Variant::ShiftDialog, {"00"}, good, "Hour value must be between 1 and 12.", Icon::Information},
        {Variant::Finder,
         good,
         {"13"},
         "Hour value for End Time must be between 0 and 12.",
         Icon::Information,
         "Find Available Employees"},
    };
    for (const auto &each : cases) {
        TimeEntry start(each.variant);
        TimeEntry end(each.variant);
        start.setTexts(each.start);
        end.setTexts(each.end);
        prompter.expect(each.text);
        EXPECT_FALSE(checkTimes(start, end, prompter));
        EXPECT_EQ(prompter.last().icon, each.icon) << each.text;
        EXPECT_EQ(prompter.last().title, each.title) << each.text;
    }
}

} // namespace
} // namespace ombrivel
