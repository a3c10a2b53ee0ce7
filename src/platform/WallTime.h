#pragma once

#include <QDate>
#include <QTime>

#include <compare>
#include <limits>

namespace ombrivel {

inline constexpr int minutesPerHour = 60;
inline constexpr int minutesPerDay = 24 * minutesPerHour;

/// A day and a time as read from the clock on the wall. It knows no zone, so 22:00 to 06:00 is eight hours on
/// every night of the year. A default-constructed value is empty and orders before all others.
class WallTime
{
public:
    WallTime() = default;
    /// Empty unless both parts are valid.
    WallTime(QDate day, QTime time);

    bool isValid() const { return m_seconds != empty; }
    QDate date() const;
    QTime time() const;

    [[nodiscard]] WallTime addMinutes(qint64 minutes) const;
    [[nodiscard]] WallTime addDays(qint64 days) const { return addMinutes(days * minutesPerDay); }

    /// The minute marks passed on the way to `other`: negative when that is earlier, 0 when either is empty.
    qint64 minutesTo(WallTime other) const;

    friend auto operator<=>(WallTime, WallTime) = default; // NOLINT(modernize-use-nullptr): its own 0

private:
    static constexpr qint64 empty = std::numeric_limits<qint64>::min();

    qint64 m_seconds = empty; ///< Since the midnight that begins Julian day 0.
};

/// The time from `start` up to `end`.
struct TimeSpan
{
    WallTime start;
    WallTime end;

    /// Places two clock times on a day. An end before the start lies on the next day.
    static TimeSpan onDay(QDate day, QTime start, QTime end);

    qint64 minutes() const { return start.minutesTo(end); }

    friend bool operator==(TimeSpan, TimeSpan) = default;
};

} // namespace ombrivel
