#include "platform/Locale.h"

namespace ombrivel {

QLocale userLocale()
{
    static const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale locale;
    return locale.language() == QLocale::C ? american : locale;
}

RegionalNumberFormat LoadRegionalNumberFormat()
{
    const QLocale locale = userLocale();
    const QString symbol = locale.currencySymbol();
    const QString separator = locale.decimalPoint();
    return {symbol.isEmpty() ? "$" : symbol, separator.isEmpty() ? "." : separator};
}

} // namespace ombrivel
