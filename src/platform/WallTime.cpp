#include "platform/WallTime.h"

namespace ombrivel {

namespace {

constexpr qint64 secondsPerMinute = 60;
constexpr qint64 secondsPerDay = secondsPerMinute * minutesPerDay;

} // namespace

WallTime::WallTime(QDate day, QTime time)
{
    if (day.isValid() && time.isValid())
        m_seconds = day.toJulianDay() * secondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

QDate WallTime::date() const
{
    return isValid() ? QDate::fromJulianDay(m_seconds / secondsPerDay) : QDate();
}

QTime WallTime::time() const
{
    return isValid() ? QTime::fromMSecsSinceStartOfDay(int(m_seconds % secondsPerDay) * 1000) : QTime();
}

WallTime WallTime::addMinutes(qint64 minutes) const
{
    WallTime moved = *this;
    if (isValid())
        moved.m_seconds += minutes * secondsPerMinute;
    return moved;
}

qint64 WallTime::minutesTo(WallTime other) const
{
    if (!isValid() || !other.isValid())
        return 0;
    return other.m_seconds / secondsPerMinute - m_seconds / secondsPerMinute;
}

TimeSpan TimeSpan::onDay(QDate day, QTime start, QTime end)
{
    return {{day, start}, {end < start ? day.addDays(1) : day, end}};
}

} // namespace ombrivel
