#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace ombrivel {

inline constexpr int daysPerWeek = 7;

/// The days from `first` to `last`, both included.
struct DateRange
{
    QDate first;
    QDate last;

    static DateRange oneDay(QDate day) { return {day, day}; }
    static DateRange starting(QDate first, qint64 dayCount) { return {first, first.addDays(dayCount - 1)}; }

    /// 0 or less for a reversed range.
    qint64 dayCount() const { return first.daysTo(last) + 1; }
    bool contains(QDate day) const { return first <= day && day <= last; }
    /// With so many more days on either side.
    [[nodiscard]] DateRange widened(int days) const { return {first.addDays(-days), last.addDays(days)}; }

    friend bool operator==(DateRange, DateRange) = default;
};

/// The weekday as the tables count it: 1 = Sunday to 7 = Saturday.
int weekdayNumber(QDate day);

/// The full name, in the system's language, of a weekday so counted; "" for any other number.
QString weekdayName(int number);

/// The full name of the day's weekday in the system's language.
QString DayName(QDate day);

/// The number of the weekday with that name in the system's language, else in English.
std::optional<int> weekdayNamed(const QString &name);

/// The week that holds `day` and begins on the named weekday, or on Sunday when the name is none.
DateRange weekOf(QDate day, const QString &weekStartDay);

/// Two digits of the year and three of the day within it: "26068".
QString DayCode(QDate day);

} // namespace ombrivel
