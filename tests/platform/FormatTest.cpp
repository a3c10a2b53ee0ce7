#include "platform/DateFormat.h"
#include "platform/Money.h"
#include "support/Account.h"
#include "support/Printers.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace ombrivel {
namespace {

class FormatTest : public testing::Test
{
protected:
    static void speakGerman() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    static Money money(double units) { return Money::fromDouble(units); }

    Account account;
};

TEST_F(FormatTest, WritesDatesAndTimesByReportPatterns)
{
    const WallTime evening(QDate(2026, 3, 5), QTime(17, 7));
    const std::pair<const char16_t *, const char *> cases[] = {
        {u"short date", "3/5/2026"},
        {u"long date", "Thursday, March 5, 2026"},
        {u"DDDD mmm dd, YYYY", "Thursday Mar 05, 2026"},
        {u"dd-mm-yy", "05-03-26"},
        {u"MMMM/yyyy", "March/2026"},
        {u"mm/dd/yyyy hh:mm ampm", "03/05/2026 05:07 PM"},
        {u"H:MMam/pm", "5:07pm"},
        {u"HH:MMA/P", "05:07P"},
        {u"H:MM", "17:07"},
        {u"medium time", "05:07 PM"},
    };
    for (const auto &[pattern, expected] : cases)
        EXPECT_EQ(formatDateTime(evening, pattern), expected);

    EXPECT_EQ(formatTime(QTime(0, 0), u"H:MMa/p"), "12:00a");
    EXPECT_EQ(formatTime(QTime(12, 0), u"H:MMAM/PM"), "12:00PM");
    EXPECT_EQ(formatDate({}), "");
}

TEST_F(FormatTest, ReadsTypedDatesInTheUsersOrder)
{
    for (const char16_t *text : {u"3/5/2026", u" 03-05-26 ", u"2026-03-05", u"Mar 05, 2026", u"5 march 2026"})
        EXPECT_EQ(parseDate(text), QDate(2026, 3, 5));
    EXPECT_EQ(parseDate(u"3/5/71"), QDate(1971, 3, 5));
    for (const char16_t *text : {u"", u"2/30/2026", u"3/5", u"3/5/202", u"soon", u"Mar Apr 5 2026"})
        EXPECT_FALSE(parseDate(text).isValid());

    speakGerman();
    EXPECT_EQ(formatDate(QDate(2026, 3, 5)), "05.03.2026");
    EXPECT_EQ(parseDate(u"5.3.2026"), QDate(2026, 3, 5));
    EXPECT_EQ(parseDate(formatDate(QDate(2026, 10, 5), u"mmm dd, yyyy")), QDate(2026, 10, 5));

    // The digits of every script, in the system's order, whatever the language.
    EXPECT_EQ(parseDate(u"٥/٣/٢٠٢٦"), QDate(2026, 3, 5));
    EXPECT_EQ(parseDate(u"५.३.२६"), QDate(2026, 3, 5));
}

TEST_F(FormatTest, ATwoDigitYearOfABirthDateLiesInTheLastHundredYears)
{
    const QDate today(2026, 3, 9);
    const std::pair<const char16_t *, QDate> cases[] = {
        {u"3/9/45", QDate(1945, 3, 9)},
        {u"3/9/26", QDate(2026, 3, 9)},
        {u"3/10/26", QDate(1926, 3, 10)},
        {u"12/31/99", QDate(1999, 12, 31)},
        {u"3/9/2045", QDate(2045, 3, 9)},
        {u"2/29/00", QDate(2000, 2, 29)},
        {u"3/9", QDate()},
    };
    for (const auto &[text, born] : cases)
        EXPECT_EQ(parseBirthDate(text, today), born) << QStringView(text).toString().toStdString();
    // Other dates keep 1950 to 2049.
    EXPECT_EQ(parseDate(u"3/9/45"), QDate(2045, 3, 9));
}

TEST_F(FormatTest, ANightIsEightHoursWhenTheClocksChangeToo)
{
    const TimeSpan night = TimeSpan::onDay(QDate(2026, 3, 7), QTime(22, 0), QTime(6, 0));
    EXPECT_EQ(night.end, WallTime(QDate(2026, 3, 8), QTime(6, 0)));
    EXPECT_EQ(night.minutes(), 480);
    EXPECT_EQ(night.start.minutesTo({}), 0);
}

TEST_F(FormatTest, RoundsHalvesByTheRuleAskedFor)
{
    EXPECT_EQ(formatNumber(Fraction::fromDouble(2.675), u"0.00"), "2.68");
    EXPECT_EQ(formatNumber({-1, 8}, u"$00.00"), "-$00.13");
    EXPECT_EQ(formatNumber({-1, 1000}, u"0.00"), "0.00");
    EXPECT_EQ(formatNumber({5, 2}, u"0"), "3");
    EXPECT_EQ(formatNumber({5, 0}, u"0.00%"), "0.00%");
    EXPECT_EQ(roundHalfToEven({5, 2}), 2);
    EXPECT_EQ(roundHalfToEven({-7, 2}), -4);
    EXPECT_EQ(leadingNumber(u" 12.5px"), 12);
    EXPECT_EQ(leadingNumber(u"none"), 0);
}

TEST_F(FormatTest, WagesAreExactUntilTheyAreShown)
{
    EXPECT_EQ(formatCurrency((Wages(450, money(10.01)) + Wages(420, money(14))).exact()), "$173.08");
    // Three twenty-minute shifts at 10.00 would add up to 9.99 if each were rounded.
    EXPECT_EQ(formatCurrency((Wages(20, money(10)) + Wages(20, money(10)) + Wages(20, money(10))).exact()),
              "$10.00");
    EXPECT_EQ(formatCurrency(Wages(60, money(10.01), 1.5).exact()), "$15.02");
    EXPECT_EQ(formatCurrency(money(1234567.005).exact()), "$1,234,567.01");
}

TEST_F(FormatTest, ReadsTypedAmountsAndRefusesDoubtfulOnes)
{
    EXPECT_EQ(Money::parse(u" $1,234.50 "), money(1234.5));
    EXPECT_EQ(Money::parse(u".5"), money(0.5));
    for (const char16_t *text : {u"", u"$", u".", u"12,50", u"1e3", u"1.2.3", u"ten", u"999999999999999"})
        EXPECT_FALSE(Money::parse(text).has_value());
    EXPECT_EQ(money(9.125).toEditText(), "9.125");

    speakGerman();
    EXPECT_EQ(Money::parse(u"1.234,50 €"), money(1234.5));
    EXPECT_FALSE(Money::parse(u"12.50").has_value());
    EXPECT_EQ(money(9.5).toEditText(), "9,50");

    // In Egypt, as the boxes show an amount, and edited: the symbol's closing mark of direction deleted,
    // digits typed in ASCII. A symbol cut short is no amount.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(formatCurrency(money(1234.5).exact()), u"١٬٢٣٤٫٥٠\u00a0ج.م.\u200f");
    EXPECT_EQ(Money::parse(u"١٬٢٣٤٫٥٠\u00a0ج.م.\u200f"), money(1234.5));
    EXPECT_EQ(Money::parse(u"7١٬٢٣٤٫٥٠ ج.م."), money(71234.5));
    EXPECT_EQ(Money::parse(u"12٫5"), money(12.5));
    EXPECT_FALSE(Money::parse(u"١٬٢٣٤٫٥٠ ج.م").has_value());
    EXPECT_EQ(parseDecimal(u"١٫٥"), 1.5);
    EXPECT_EQ(parseDecimal(u"1٫5"), 1.5);
}

} // namespace
} // namespace ombrivel
