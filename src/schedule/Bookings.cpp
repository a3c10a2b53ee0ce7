#include "schedule/Bookings.h"

#include "core/Context.h"
#include "platform/TextOrder.h"

#include <algorithm>

namespace ombrivel {

namespace {

bool hasTimes(TimeSpan span)
{
    return span.start.isValid() && span.end.isValid();
}

bool startsOrEndsWithin(TimeSpan span, TimeSpan row)
{
    return (row.start <= span.start && span.start < row.end) || (row.start < span.end && span.end <= row.end);
}

/// Spans that only touch are free of each other. One without length still collides with what covers it.
bool overlaps(TimeSpan span, TimeSpan row)
{
    const bool encloses = span.start < row.start && span.end > row.end;
    const bool liesInside = span.start > row.start && span.end < row.end;
    return hasTimes(span) && hasTimes(row)
           && (span == row || encloses || liesInside || startsOrEndsWithin(span, row));
}

/// Unlike `overlaps`, this also finds an entry without length at the very start or end of the span.
bool overlapsWhenPasted(TimeSpan span, TimeSpan row)
{
    const bool covers = span.start <= row.start && span.end >= row.end;
    return hasTimes(span) && hasTimes(row) && (covers || startsOrEndsWithin(span, row));
}

} // namespace

Bookings::Bookings(const Context &context)
    : m_openSchedule(SqlQuote(context.session.openScheduleName()))
    , m_weekStartDay(context.options.gs_WeekStartDay)
    , m_allSchedules(context.options.gb_CheckConflictAllSchedules)
{}

Bookings::Bookings(Context &context, DateRange days, std::optional<qint64> personid)
    : Bookings(std::as_const(context))
{
    const DateRange held = days.widened(1);
    QString sql = "SELECT personid, sday, schedid, strttime, endtime, sname = ? FROM sched "
                  "WHERE sday BETWEEN ? AND ? AND ";
    SqlValues values = {m_openSchedule, held.first, held.last};
    if (personid) {
        // The plus keeps the engine from choosing the schedule's index over the employee's.
        sql += "personid = ? AND +";
        values.emplace_back(*personid);
    }
    sql += m_allSchedules ? "sname IS NOT ?" : "sname = ?";
    values.emplace_back(m_allSchedules ? undoScheduleName : m_openSchedule);

    context.db.forEachRow(sql + " ORDER BY sday, schedid", values, [this](const SqlRow &row) {
        m_byPersonAndDay[{row.id(0), row.date(1)}].push_back(
            {row.id(2), {row.dateTime(3), row.dateTime(4)}, row.boolean(5)});
    });
}

void Bookings::add(const Entry &entry)
{
    const bool inOpenSchedule = sameText(QStringView(entry.sname).trimmed(), m_openSchedule);
    if (inOpenSchedule || (m_allSchedules && !sameText(entry.sname, undoScheduleName)))
        m_byPersonAndDay[{entry.personid, entry.sday}].push_back(
            {entry.schedid, entry.span(), inOpenSchedule});
}

void Bookings::remove(const Entry &entry)
{
    std::erase_if(m_byPersonAndDay[{entry.personid, entry.sday}],
                  [&](const Booking &booking) { return booking.schedid == entry.schedid; });
}

Collision Bookings::collision(qint64 personid, QDate day, TimeSpan span) const
{
    const auto collides = [&](const Booking &booking) { return overlaps(span, booking.span); };
    return std::ranges::any_of(on(personid, day), collides) ? Collision::SameDay
                                                            : collisionAcrossMidnight(personid, day, span);
}

bool Bookings::IsScheduledAt(qint64 personid, QDate day, TimeSpan span) const
{
    return collision(personid, day, span) != Collision::None;
}

bool Bookings::HasConflictExcept(qint64 schedid, qint64 personid, QDate day, TimeSpan span) const
{
    const auto collides = [&](const Booking &booking) {
        return booking.inOpenSchedule && booking.schedid != schedid && overlaps(span, booking.span);
    };
    return std::ranges::any_of(on(personid, day), collides)
           || collisionAcrossMidnight(personid, day, span) != Collision::None;
}

bool Bookings::CheckPasteConflict(qint64 personid, QDate day, TimeSpan copied) const
{
    const qint64 offset = copied.start.date().daysTo(day);
    const TimeSpan span{copied.start.addDays(offset), copied.end.addDays(offset)};
    const auto collides = [&](const Booking &booking) {
        return booking.inOpenSchedule && overlapsWhenPasted(span, booking.span);
    };
    return std::ranges::any_of(on(personid, day), collides)
           || collisionAcrossMidnight(personid, day, span) != Collision::None;
}

qint64 Bookings::minutesScheduled(qint64 personid, DateRange days, Reach reach) const
{
    qint64 minutes = 0;
    for (QDate day = days.first; day.isValid() && day <= days.last; day = day.addDays(1)) {
        for (const Booking &booking : on(personid, day)) {
            if (booking.within(reach))
                minutes += booking.span.minutes();
        }
    }
    return minutes;
}

int Bookings::entryCount(qint64 personid, QDate day, Reach reach) const
{
    return int(std::ranges::count_if(on(personid, day),
                                     [reach](const Booking &booking) { return booking.within(reach); }));
}

Fraction Bookings::GetHoursScheduled(qint64 personid, DateRange days) const
{
    return hoursOf(minutesScheduled(personid, days));
}

Fraction Bookings::GetWeekHours(qint64 personid, QDate day) const
{
    return GetHoursScheduled(personid, weekOf(day, m_weekStartDay));
}

const std::vector<Bookings::Booking> &Bookings::on(qint64 personid, QDate day) const
{
    static const std::vector<Booking> none;
    const auto found = m_byPersonAndDay.constFind({personid, day});
    return found == m_byPersonAndDay.cend() ? none : *found;
}

Collision Bookings::collisionAcrossMidnight(qint64 personid, QDate day, TimeSpan span) const
{
    if (!hasTimes(span) || !day.isValid())
        return Collision::None;
    const auto counts = [](const Booking &booking) {
        return booking.inOpenSchedule && hasTimes(booking.span);
    };

    for (const Booking &before : on(personid, day.addDays(-1))) {
        if (counts(before) && span.start < before.span.end)
            return Collision::PreviousDay;
    }
    for (const Booking &after : on(personid, day.addDays(1))) {
        if (!counts(after))
            continue;
        if (span.start < after.span.start && span.end >= after.span.end)
            return Collision::CoversNextDayEntry;
        if (after.span.start < span.end && span.end < after.span.end)
            return Collision::EndsInNextDayEntry;
    }
    return Collision::None;
}

} // namespace ombrivel
