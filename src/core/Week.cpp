#include "core/Week.h"

#include "platform/Locale.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

constexpr int sunday = 1;

QString nameIn(const QLocale &locale, int number)
{
    return locale.dayName(number == sunday ? Qt::Sunday : number - 1);
}

} // namespace

int weekdayNumber(QDate day)
{
    return day.dayOfWeek() % daysPerWeek + 1;
}

QString weekdayName(int number)
{
    return number >= sunday && number <= daysPerWeek ? nameIn(userLocale(), number) : QString();
}

QString DayName(QDate day)
{
    return day.isValid() ? weekdayName(weekdayNumber(day)) : QString();
}

std::optional<int> weekdayNamed(const QString &name)
{
    const QString trimmed = name.trimmed();
    for (const QLocale &locale : {userLocale(), QLocale::c()}) {
        for (int number = sunday; number <= daysPerWeek; ++number) {
            if (sameText(trimmed, nameIn(locale, number)))
                return number;
        }
    }
    return std::nullopt;
}

DateRange weekOf(QDate day, const QString &weekStartDay)
{
    const int start = weekdayNamed(weekStartDay).value_or(sunday);
    const int daysIntoWeek = (weekdayNumber(day) - start + daysPerWeek) % daysPerWeek;
    return DateRange::starting(day.addDays(-daysIntoWeek), daysPerWeek);
}

QString DayCode(QDate day)
{
    return QString::asprintf("%02d%03d", day.year() % 100, day.dayOfYear());
}

} // namespace ombrivel
