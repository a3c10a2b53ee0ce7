#pragma once

#include "platform/NumberFormat.h"

#include <compare>

namespace ombrivel {

/// An amount that is typed and stored, such as a rate or a day's sales: whole ten-thousandths of the
/// currency.
class Money
{
public:
    static constexpr qint64 scale = 10'000;

    constexpr Money() = default;
    /// Rounds to four decimals and limits the amount to what a stored number holds exactly.
    static Money fromDouble(double units);

    /// Reads what a user types, such as "$1,234.50", in the user's number format, and in the digits of any
    /// script ("١٬٢٣٤٫٥٠ ج.م." in Egypt). Nothing for an empty text, a text that is no amount, or digit
    /// groups that are not threes: "12,50" is never taken for 1250.
    static std::optional<Money> parse(QStringView text);

    qint64 tenThousandths() const { return m_tenThousandths; }
    Fraction exact() const { return {m_tenThousandths, scale}; }
    double toDouble() const { return exact().toDouble(); }

    /// The text for an edit box: two decimals, or up to four where the amount has them.
    QString toEditText() const;

    friend auto operator<=>(Money, Money) = default;

private:
    qint64 m_tenThousandths = 0;
};

/// Pay for time worked. Nothing is rounded until the sum is shown.
class Wages
{
public:
    Wages() = default;
    /// `factor`, such as 1.5 for overtime, counts to four decimals.
    Wages(qint64 minutes, Money hourlyRate, double factor = 1);

    Fraction exact() const;

    Wages &operator+=(Wages other);
    friend Wages operator+(Wages left, Wages right) { return left += right; }
    friend bool operator==(Wages, Wages) = default;

private:
    WideInt m_units = 0; ///< Minutes times ten-thousandths of the rate times ten-thousandths of the factor.
};

/// An amount with the system's currency symbol and two decimals: "$173.08".
QString formatCurrency(Fraction amount);

} // namespace ombrivel
