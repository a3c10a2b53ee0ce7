#include "schedule/Absences.h"

#include "core/Database.h"
#include "platform/WallTime.h"

#include <algorithm>

namespace ombrivel {

namespace {

/// The bits of the hours from `first` up to, but not including, `end`.
quint32 hourBits(int first, int end)
{
    return ((1U << end) - 1) & ~((1U << first) - 1);
}

int minuteOfDay(QTime time)
{
    return time.hour() * minutesPerHour + time.minute();
}

/// A further condition that keeps a query to one employee, if one is named.
QString andOfPerson(std::optional<qint64> personid, SqlValues &values)
{
    if (!personid)
        return {};
    values.emplace_back(*personid);
    return " AND personid = ?";
}

} // namespace

quint32 hoursMarkedNo(QStringView houravail)
{
    quint32 bits = 0;
    for (int hour = 0; hour < std::min<qsizetype>(houravail.size(), hoursPerDay); ++hour) {
        if (houravail[hour] == u'N')
            bits |= 1U << hour;
    }
    return bits;
}

AvailableHours::AvailableHours(Database &db, DateRange days, std::optional<qint64> personid)
{
    // One day more, for spans that pass midnight.
    const qint64 weekdayCount = std::clamp<qint64>(days.dayCount() + 1, 1, daysPerWeek);
    QString weekdayOfName = "CASE sday";
    SqlValues values;
    for (int offset = 0; offset < weekdayCount; ++offset) {
        const QDate day = days.first.addDays(offset);
        weekdayOfName += " WHEN ? THEN ?";
        values.insert(values.end(), {DayName(day), weekdayNumber(day)});
    }
    // Of two rows for one weekday the first counts, so it is read last.
    const QString sql = "SELECT personid, " + weekdayOfName
                        + " END AS weekday, houravail FROM availability WHERE weekday IS NOT NULL"
                        + andOfPerson(personid, values) + " ORDER BY rowid DESC";
    // Employees share a few patterns of hours, each of which is decoded once.
    RepeatedTexts patterns;
    db.forEachRow(sql, values, [&](const SqlRow &row) {
        m_blocked.insert({row.id(0), row.integer(1)}, hoursMarkedNo(patterns.NullToEmpty(row, 2)));
    });
}

bool AvailableHours::IsAvailable(qint64 personid, QDate day, QTime start, QTime end) const
{
    if (!start.isValid() || !end.isValid() || start == end)
        return true;
    const int endHour = end.hour() + (end.minute() > 0 ? 1 : 0);
    if (minuteOfDay(end) >= minuteOfDay(start))
        return (blockedHours(personid, day) & hourBits(start.hour(), endHour)) == 0;
    return (blockedHours(personid, day) & hourBits(start.hour(), hoursPerDay)) == 0
           && (blockedHours(personid, day.addDays(1)) & hourBits(0, endHour)) == 0;
}

quint32 AvailableHours::blockedHours(qint64 personid, QDate day) const
{
    return day.isValid() ? m_blocked.value({personid, weekdayNumber(day)}) : 0;
}

BookedLeave::BookedLeave(Database &db, DateRange days, std::optional<qint64> personid)
{
    SqlValues values = {days.first, days.last};
    // Of two rows for one day the first counts, so it is read last.
    const QString sql = "SELECT personid, sday, typeofleave FROM employeeleave WHERE sday BETWEEN ? AND ?"
                        + andOfPerson(personid, values) + " ORDER BY sday DESC, id DESC";
    db.forEachRow(sql, values, [this](const SqlRow &row) {
        m_types.insert({row.id(0), row.date(1)}, row.NullToEmpty(2));
    });
}

QString BookedLeave::GetLeaveType(qint64 personid, QDate day) const
{
    return m_types.value({personid, day});
}

} // namespace ombrivel
