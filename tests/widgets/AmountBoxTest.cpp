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

// The Egyptian pound's amount is written in Arabic-Indic digits and ends in an invisible mark of direction.
TEST_F(AmountBoxTest, AnEditIsTakenAsShownOrRefusedWithABeepInEveryScript)
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString shown = "١٬٢٣٤٫٥٠\u00a0ج.م.\u200f";
    const QSignalSpy beeps(box, &QLineEdit::inputRejected);
    const struct
    {
        qsizetype caret;
        int backspaces;
        const char *keys;
        double taken; ///< 0 where the edit is refused.
        QString left;
    } cases[] = {
        {0, 0, "7", 71234.5, QString("٧١٬٢٣٤٫٥٠\u00a0ج.م.\u200f")},
        {0, 0, "٣", 31234.5, QString("٣١٬٢٣٤٫٥٠\u00a0ج.م.\u200f")},
        {4, 1, "9", 1294.5, QString("١٬٢٩٤٫٥٠\u00a0ج.م.\u200f")},
        {shown.size(), 2, "", 0, shown},
    };
    for (const auto &[caret, backspaces, keys, taken, left] : cases) {
        box->setAmount(Money::fromDouble(1234.5));
        box->setFocus();
        box->setCursorPosition(int(caret));
        for (int times = 0; times < backspaces; ++times)
            press(box, Qt::Key_Backspace);
        for (const QChar key : QString(keys))
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(key), Qt::NoModifier);
        const qsizetype beepsBefore = beeps.size();
        moveFocusAway();
        EXPECT_EQ(box->text(), left) << caret;
        EXPECT_EQ(box->amount(), Money::fromDouble(taken > 0 ? taken : 1234.5)) << caret;
        EXPECT_EQ(beeps.size() - beepsBefore, taken > 0 ? 0 : 1) << caret;
    }
    EXPECT_EQ(beeps.size(), 1);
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

    // Digits of other scripts are taken, and shown as the boxes show numbers.
    type(&window, "hours", "٤٢");
    EXPECT_EQ(hours->text(), "42");
    paste(hours, "१२");
    EXPECT_EQ(hours->text(), "12");
    type(&window, "factor", "١.٥");
    EXPECT_EQ(factor->text(), "1.5");
}

} // namespace
} // namespace ombrivel
