#include "widgets/AmountBox.h"

#include "ControlTest.h"
#include "widgets/Controls.h"

#include <QSignalSpy>
#include <QTest>

namespace ombrivel {
namespace {

class AmountBoxTest : public ControlTest
{
protected:
    AmountBox *box = shown(named<AmountBox>("rate"));
};

TEST_F(AmountBoxTest, FiltersKeysAndWritesCurrencyOnLeaving)
{
    const struct
    {
        const char *keys;
        const char *typed;
        const char *left;
    } cases[] = {
        {"12.345", "12.34", "$12.34"},
        {"-$1a,2 34.5.", "1234.5", "$1,234.50"},
        {".", ".", "$1,234.50"},
        {"99999999999999", "99999999999999", "$1,234.50"},
        {"", "", "$0.00"},
    };
    for (const auto &[keys, typed, left] : cases) {
        type(&window, "rate", keys);
        EXPECT_EQ(box->text(), typed);
        moveFocusAway();
        EXPECT_EQ(box->text(), left);
    }
}

TEST_F(AmountBoxTest, AFormattedAmountCanBeEditedInPlace)
{
    box->setAmount(Money::fromDouble(1234.5));
    box->setCursorPosition(4);
    press(box, Qt::Key_Backspace);
    EXPECT_EQ(box->amount(), Money::fromDouble(134.5));
    QTest::keyClicks(box, "77");
    EXPECT_EQ(box->amount(), Money::fromDouble(17734.5));
}

TEST_F(AmountBoxTest, TakesOnlyAPastedAmount)
{
    paste(box, "$2,000.25");
    for (const char *text : {"12,50", "-5", "lots", "1e3"}) {
        paste(box, text);
        EXPECT_EQ(box->amount(), Money::fromDouble(2000.25)) << text;
    }
}

TEST_F(AmountBoxTest, PassingThroughChangesNoStoredAmount)
{
    const QSignalSpy edits(box, &QLineEdit::textEdited);
    for (const double stored : {12.3456, -7.5, 99'999'999'999.0}) {
        box->setAmount(Money::fromDouble(stored));
        box->setFocus();
        moveFocusAway();
        EXPECT_EQ(box->amount(), Money::fromDouble(stored));
    }
    EXPECT_EQ(edits.size(), 0);
}

TEST_F(AmountBoxTest, FollowsTheUsersNumberFormat)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    type(&window, "rate", "1.234,567");
    moveFocusAway();
    EXPECT_EQ(box->text(), "1.234,56\u00a0€");
    EXPECT_EQ(box->amount(), Money::fromDouble(1234.56));
}

TEST_F(AmountBoxTest, NumberBoxesRefuseOtherTextTypedOrPasted)
{
    QLineEdit *hours = shown(digitsBox("hours"));
    type(&window, "hours", "-4a.0 ");
    paste(hours, "3x");
    EXPECT_EQ(hours->text(), "40");

    QLineEdit *factor = shown(decimalBox("factor"));
    type(&window, "factor", "1..2x5");
    paste(factor, "1.2.3");
    EXPECT_EQ(factor->text(), "1.25");
}

} // namespace
} // namespace ombrivel
