#pragma once

#include <QLocale>

namespace ombrivel {

/// The locale in which dates and numbers are shown and typed. The C locale counts as en_US.
QLocale userLocale();

/// The system's marks for writing amounts.
struct RegionalNumberFormat
{
    QString gs_CurrencySymbol;
    QString gs_DecimalSeparator;
};

RegionalNumberFormat LoadRegionalNumberFormat();

} // namespace ombrivel
