#include "platform/NumberFormat.h"

#include "platform/Locale.h"
#include "platform/WallTime.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ombrivel {

namespace {

enum class Half { AwayFromZero, ToEven };

WideInt rounded(Fraction value, Half rule)
{
    if (value.denominator == 0)
        return 0;
    const bool negative = (value.numerator < 0) != (value.denominator < 0);
    const WideInt numerator = value.numerator < 0 ? -value.numerator : value.numerator;
    const WideInt denominator = value.denominator < 0 ? -value.denominator : value.denominator;

    WideInt whole = numerator / denominator;
    const WideInt twiceTheRest = numerator % denominator * 2;
    const bool halfGoesUp = rule == Half::AwayFromZero || whole % 2 == 1;
    if (twiceTheRest > denominator || (twiceTheRest == denominator && halfGoesUp))
        ++whole;
    return negative ? -whole : whole;
}

template <typename Integer>
Integer saturated(WideInt value)
{
    using Limits = std::numeric_limits<Integer>;
    return Integer(std::clamp<WideInt>(value, Limits::min(), Limits::max()));
}

QString digitsOf(WideInt magnitude, qsizetype leastCount)
{
    QString digits;
    for (; magnitude > 0 || digits.size() < leastCount; magnitude /= 10)
        digits.prepend(QChar(u'0' + int(magnitude % 10)));
    return digits;
}

} // namespace

Fraction Fraction::fromDouble(double value)
{
    constexpr qint64 scale = 1'000'000'000;
    constexpr double limit = 1e18;
    if (std::isnan(value))
        return {};
    return {WideInt(std::round(std::clamp(value, -limit, limit) * scale)), scale};
}

double Fraction::toDouble() const
{
    return denominator == 0 ? 0 : double(numerator) / double(denominator);
}

Fraction hoursOf(qint64 minutes)
{
    return {minutes, minutesPerHour};
}

qint64 roundHalfAwayFromZero(Fraction value)
{
    return saturated<qint64>(rounded(value, Half::AwayFromZero));
}

qint64 roundHalfToEven(Fraction value)
{
    return saturated<qint64>(rounded(value, Half::ToEven));
}

QString formatNumber(Fraction value, QStringView pattern)
{
    const qsizetype first = pattern.indexOf(u'0');
    const qsizetype last = pattern.lastIndexOf(u'0');
    const qsizetype point = pattern.indexOf(u'.', first);
    const qsizetype decimals = point >= 0 && point < last ? last - point : 0;

    for (qsizetype place = 0; place < decimals; ++place)
        value.numerator *= 10;
    const WideInt scaled = rounded(value, Half::AwayFromZero);

    QString digits = digitsOf(scaled < 0 ? -scaled : scaled, pattern.count(u'0'));
    if (decimals > 0)
        digits.insert(digits.size() - decimals, userLocale().decimalPoint());
    digits.prepend(pattern.left(first)).append(pattern.mid(last + 1));
    return scaled < 0 ? '-' + digits : digits;
}

QString formatHours(qint64 minutes)
{
    return formatNumber(hoursOf(minutes), u"0.00");
}

QString formatDecimal(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest)
        .replace('.', userLocale().decimalPoint());
}

QString withAsciiDigits(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (const char32_t point : text.toUcs4()) {
        if (QChar::category(point) == QChar::Number_DecimalDigit)
            plain += QChar(u'0' + QChar::digitValue(point));
        else
            plain += QChar::fromUcs4(point);
    }
    return plain;
}

std::optional<double> parseDecimal(QStringView text)
{
    static const QRegularExpression decimal(R"(^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)$)");
    const QString plain =
        withAsciiDigits(text.trimmed()).replace(userLocale().decimalPoint(), ".").replace(',', '.');
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && decimal.match(plain).hasMatch() ? std::optional(value) : std::nullopt;
}

int leadingNumber(QStringView text)
{
    static const QRegularExpression leading(R"(^\s*([-+]?[0-9]*\.?[0-9]*))");
    const double value = leading.match(withAsciiDigits(text)).captured(1).toDouble();
    return saturated<int>(rounded(Fraction::fromDouble(value), Half::ToEven));
}

} // namespace ombrivel
