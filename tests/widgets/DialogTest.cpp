#include "support/WindowTest.h"
#include "widgets/CalendarDialog.h"

#include <QApplication>
#include <QLineEdit>

namespace ombrivel {
namespace {

class Probe : public Dialog
{
public:
    explicit Probe(Frame &frame)
        : Dialog(frame, "probe", "Probe")
    {
        keepPosition();
        resize(200, 100);
    }

    std::function<bool()> onLoad = [] { return true; };
    std::function<bool()> onReject = [] { return true; };

protected:
    bool load() override { return onLoad(); }
    bool mayReject() override { return onReject(); }
};

class DialogTest : public WindowTest
{
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
};

TEST_F(DialogTest, IsNotShownUnlessItLoads)
{
    Probe probe(frame());
    probe.onLoad = [] { return false; };
    EXPECT_FALSE(probe.run());
    probe.onLoad = []() -> bool { throw ReadFailure(0, "unreadable"); };
    EXPECT_THROW(probe.run(), ReadFailure);
}

TEST_F(DialogTest, StaysOpenWhileClosingIsRefusedOrFails)
{
    Probe probe(frame());
    dialogs.expect("probe", [&](QDialog *dialog) {
        probe.onReject = [] { return false; };
        dialog->close();
        EXPECT_TRUE(dialog->isVisible());
        probe.onReject = []() -> bool { throw ReadFailure(0, "unreadable"); };
        press(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        probe.onReject = [] { return true; };
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(probe.run());
}

TEST_F(DialogTest, OpensWhereItWasClosed)
{
    dialogs.expect("probe", [](QDialog *dialog) {
        dialog->move(120, 90);
        dialog->accept();
    });
    EXPECT_TRUE(Probe(frame()).run());
    dialogs.expect("probe", [](QDialog *dialog) {
        EXPECT_EQ(dialog->pos(), QPoint(120, 90));
        dialog->accept();
    });
    EXPECT_TRUE(Probe(frame()).run());
}

TEST_F(DialogTest, TheCalendarStepsWithinShortMonthsAndHandsBackTheDay)
{
    QLineEdit box("1/31/2024");
    dialogs.expect("calendar", [](QDialog *calendar) {
        const char *steps[][2] = {{"Command5", "2/29/2024"},  {"Command3", "2/28/2025"},
                                  {"Command7", "2/28/2035"},  {"Command8", "2/28/2025"},
                                  {"Command2", "2/28/2024"},  {"Command4", "1/28/2024"},
                                  {"Command4", "12/28/2023"}, {"Command1(5)", "12/1/2023"}};
        for (const auto &[button, date] : steps) {
            click(calendar, button);
            EXPECT_EQ(textOf(calendar, "Text1"), date) << button;
        }
        EXPECT_FALSE(find(calendar, "Command1(4)")->isEnabled());
        EXPECT_EQ(textOf(calendar, "Command1(35)"), "31");
        press(QApplication::focusWidget(), Qt::Key_Up);
        press(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(pickDateInto(frame(), &box));
    EXPECT_EQ(box.text(), "11/24/2023");
}

// Its steps and keys stop at the days that can be stored, as every other date control does.
TEST_F(DialogTest, TheCalendarStopsAtItsEnds)
{
    QLineEdit box("1/5/0100");
    dialogs.expect("calendar", [](QDialog *calendar) {
        const char *steps[][2] = {{"Command8", "1/1/0100"}, {"Command4", "1/1/0100"},
                                  {"Command7", "1/1/0110"}, {"Command1(5)", "1/3/0110"},
                                  {"Command8", "1/3/0100"}, {"Command2", "1/1/0100"}};
        for (const auto &[button, date] : steps) {
            click(calendar, button);
            EXPECT_EQ(textOf(calendar, "Text1"), date) << button;
        }
        press(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(textOf(calendar, "Text1"), "1/1/0100");
        for (int decade = 0; decade < 990; ++decade)
            click(calendar, "Command7");
        EXPECT_EQ(textOf(calendar, "Text1"), "12/31/9999");
        press(QApplication::focusWidget(), Qt::Key_Down);
        click(calendar, "Command5");
        EXPECT_EQ(textOf(calendar, "Text1"), "12/31/9999");
        press(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(pickDateInto(frame(), &box));
    EXPECT_EQ(box.text(), "12/31/9999");
}

TEST_F(DialogTest, TheCalendarStartsOnTodayWithoutADateAndCancelChangesNothing)
{
    QLineEdit box("soon");
    dialogs.expect("calendar", [](QDialog *calendar) {
        EXPECT_EQ(textOf(calendar, "Text1"), "3/9/2026");
        click(calendar, "Command5");
        click(calendar, "Command6");
    });
    EXPECT_FALSE(pickDateInto(frame(), &box));
    EXPECT_EQ(box.text(), "soon");
}

} // namespace
} // namespace ombrivel
