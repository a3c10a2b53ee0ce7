#include "schedule/Rules.h"

#include "core/Context.h"

namespace ombrivel {

Rules::Rules(Context &context, DateRange days, std::optional<qint64> personid)
    : bookings(context, days, personid)
    , availability(context.db, days, personid)
    , leave(context.db, days, personid)
{}

bool Rules::IsFreeToWork(qint64 personid, QDate day, TimeSpan span) const
{
    return !bookings.IsScheduledAt(personid, day, span)
           && availability.IsAvailable(personid, day, span.start.time(), span.end.time())
           && !leave.isOnLeave(personid, day);
}

QualifiedStaff::QualifiedStaff(Database &db)
{
    db.forEachRow("SELECT personid, position FROM qualifications WHERE position IS NOT NULL", {},
                  [this](const SqlRow &row) {
                      m_held.insert({row.id(0), row.text(1)});
                  });
}

bool QualifiedStaff::IsQualified(const QString &position, qint64 personid) const
{
    return m_held.contains({personid, position});
}

bool UnderMaxLimit(const Options &options, double hoursPerWeek, qint64 weekMinutes)
{
    return !options.gb_AutoEnforceWeeklyHrs || double(weekMinutes) / minutesPerHour < hoursPerWeek;
}

bool WithinHoursLimit(const Options &options, qint64 weekMinutes, qint64 addedMinutes)
{
    const qint64 threshold = qint64(options.gi_OvertimeThreshold) * minutesPerHour;
    if (options.gb_RestrictOvertime && weekMinutes >= threshold)
        return false;
    return !options.gb_NoOvertime || weekMinutes + addedMinutes <= threshold;
}

bool mayMistakeMidnightForNoon(TimeSpan span)
{
    const QTime midnight(0, 0);
    return span.minutes() > minutesPerDay / 2
           && (span.start.time() == midnight || span.end.time() == midnight);
}

} // namespace ombrivel
