#pragma once

#include "platform/WallTime.h"

#include <QString>

namespace ombrivel {

/// Writes a moment by a report pattern; an empty moment gives "". Letter case counts only in the markers.
///
///   d dd ddd dddd      day, weekday's name       h hh   hour       AM/PM am/pm A/P a/p   12-hour marker
///   m mm mmm mmmm      month; minutes after h    n nn   minutes    AMPM                  the system's marker
///   yy yyyy            year                      s ss   seconds
///
/// A marker selects the 12-hour clock. The whole pattern may also be "short date", "long date" (the system's,
/// with a four-digit year), "short time" or "medium time".
QString formatDateTime(WallTime moment, QStringView pattern);
QString formatDate(QDate day, QStringView pattern = u"short date");
QString formatTime(QTime time, QStringView pattern);

/// The system's date formats in the language of Qt's date pickers, with a four-digit year.
QString shortDatePickerFormat();
QString longDatePickerFormat();
/// Widens "yy" in a picker's format, since Qt reads two digits back as 19xx.
QString withFourDigitYear(QString pickerFormat);

/// Reads a typed date as a whole, whatever separates its parts: the numbers, in the digits of any script, in
/// the order of the system's short date, except that a four-digit year may stand first ("2026-03-05", then
/// the month and the day) or last (after the day and the month in the system's order); the month may be named
/// ("Mar 05, 2026", "5. März 2026", "8 במרץ 2026"), in any form of the user's language or in English, and a
/// weekday's name and the words of the system's dates are passed over. Two-digit years lie in 1950 to 2049,
/// and other years have four digits. Invalid when the text is not one date.
QDate parseDate(QStringView text, const QString &order = {});
/// The same for a date of birth, in the system's order: a two-digit year gives the latest such day that is
/// not after `today`, so that "9.3.45" is in 1945.
QDate parseBirthDate(QStringView text, QDate today);
/// The same for a month and its year ("03/2026", "March 2026") or a whole date: the first day of that month.
QDate parseMonth(QStringView text, const QString &order = {});

} // namespace ombrivel
