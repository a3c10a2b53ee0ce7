#pragma once

#include "schedule/Absences.h"
#include "schedule/Bookings.h"

#include <QSet>

namespace ombrivel {

struct Options;

/// Everything that decides whether employees may work on some days. It takes three reads, and no question
/// takes another. A caller that needs only one of the three members builds that one alone.
struct Rules
{
    /// For one employee, or everybody. To ask for a week's hours, pass that week as `days`.
    Rules(Context &context, DateRange days, std::optional<qint64> personid = std::nullopt);

    /// Not scheduled, available and not on leave.
    bool IsFreeToWork(qint64 personid, QDate day, TimeSpan span) const;

    Bookings bookings;
    AvailableHours availability;
    BookedLeave leave;
};

/// The positions that employees can fill besides their primary one, from one read.
class QualifiedStaff
{
public:
    explicit QualifiedStaff(Database &db);

    /// The title must match exactly, letter case included.
    bool IsQualified(const QString &position, qint64 personid) const;

private:
    QSet<std::pair<qint64, QString>> m_held;
};

/// Whether a week of so many minutes is below the hours that the employee asked for, or that does not matter.
bool UnderMaxLimit(const Options &options, double hoursPerWeek, qint64 weekMinutes);

/// Whether the overtime options let a week of so many minutes take a further entry.
bool WithinHoursLimit(const Options &options, qint64 weekMinutes, qint64 addedMinutes);

/// Whether the span is over twelve hours long and starts or ends at 12:00 AM, which was perhaps meant as
/// noon.
bool mayMistakeMidnightForNoon(TimeSpan span);

} // namespace ombrivel
