#pragma once

#include <QString>

#include <optional>

namespace ombrivel {

/// Wide enough that no sum of minutes times rates can overflow.
__extension__ using WideInt = __int128;

/// An exact quotient. Sums are kept in whole units and divided only here, when they are shown.
struct Fraction
{
    WideInt numerator = 0;
    WideInt denominator = 1; ///< A fraction over 0 counts as 0.

    /// The decimal number that `value` stands for, to nine places: 2.675 is exactly 2.675 again.
    static Fraction fromDouble(double value);
    double toDouble() const;
};

/// So many minutes, in hours.
Fraction hoursOf(qint64 minutes);

qint64 roundHalfAwayFromZero(Fraction value);
qint64 roundHalfToEven(Fraction value);

/// Writes a number by a pattern such as "0.00", "00.00" or "$0.00", halves rounded away from zero, with the
/// user's decimal separator and no digit grouping. Zeros before the point give the least number of digits and
/// those after it the decimals; text before and after them is copied, and a minus sign leads it all.
QString formatNumber(Fraction value, QStringView pattern);

/// Hours with two decimals: 450 minutes are "7.50".
QString formatHours(qint64 minutes);

/// The shortest text for a number, with the user's decimal separator: "1.5", "40".
QString formatDecimal(double value);

/// The text with each decimal digit of any script as its ASCII digit: "٢٠٢٦" and "२०२६" are "2026". Every
/// reader of typed numbers and dates takes its digits through here, as the locale may write its own.
QString withAsciiDigits(QStringView text);

/// Reads a plain decimal number whose separator is ".", "," or the user's. There is no digit grouping and no
/// exponent.
std::optional<double> parseDecimal(QStringView text);

/// The number with which a text begins, rounded with halves to even; 0 when it begins with none.
int leadingNumber(QStringView text);

} // namespace ombrivel
