#include "platform/Money.h"

#include "platform/Locale.h"
#include "platform/WallTime.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ombrivel {

namespace {

constexpr double largestAmount = 99'999'999'999;

} // namespace

Money Money::fromDouble(double units)
{
    Fraction value = Fraction::fromDouble(std::clamp(units, -largestAmount, largestAmount));
    value.numerator *= scale;
    Money money;
    money.m_tenThousandths = roundHalfAwayFromZero(value);
    return money;
}

std::optional<Money> Money::parse(QStringView text)
{
    const RegionalNumberFormat regional = LoadRegionalNumberFormat();
    const QString group = userLocale().groupSeparator().trimmed();
    // The marks of writing direction, such as the one that ends the Egyptian pound's symbol, are invisible:
    // they may have been deleted with the character beside them, or typed anywhere.
    const auto unmarked = [](QString written) {
        return written.removeIf([](QChar character) {
            return character.isSpace() || character.category() == QChar::Other_Format;
        });
    };

    QString plain = unmarked(withAsciiDigits(text)).remove(unmarked(regional.gs_CurrencySymbol)).remove('$');

    const QRegularExpression amount(QString("^[-+]?([0-9]*|[0-9]{1,3}(%1[0-9]{3})+)(%2[0-9]*)?$")
                                        .arg(QRegularExpression::escape(group),
                                             QRegularExpression::escape(regional.gs_DecimalSeparator)));
    if (!amount.match(plain).hasMatch())
        return std::nullopt;

    const std::optional<double> units =
        parseDecimal(plain.remove(group).replace(regional.gs_DecimalSeparator, "."));
    if (!units || std::abs(*units) > largestAmount)
        return std::nullopt;
    return fromDouble(*units);
}

QString Money::toEditText() const
{
    if (m_tenThousandths % 100 == 0)
        return formatNumber(exact(), u"0.00");
    return formatNumber(exact(), m_tenThousandths % 10 == 0 ? QStringView(u"0.000") : QStringView(u"0.0000"));
}

Wages::Wages(qint64 minutes, Money hourlyRate, double factor)
    : m_units(
        WideInt(minutes) * hourlyRate.tenThousandths()
        * (factor == 1 ? Money::scale : Money::fromDouble(std::clamp(factor, -1e5, 1e5)).tenThousandths()))
{}

Fraction Wages::exact() const
{
    return {m_units, minutesPerHour * Money::scale * Money::scale};
}

Wages &Wages::operator+=(Wages other)
{
    m_units += other.m_units;
    return *this;
}

QString formatCurrency(Fraction amount)
{
    // Rounded here, exactly: the locale only groups the digits and places the symbol and the sign.
    constexpr int centsPerUnit = 100;
    amount.numerator *= centsPerUnit;
    const Fraction shown{roundHalfAwayFromZero(amount), centsPerUnit};
    return userLocale().toCurrencyString(shown.toDouble(), LoadRegionalNumberFormat().gs_CurrencySymbol, 2);
}

} // namespace ombrivel
