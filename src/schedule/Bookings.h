#pragma once

#include "core/Entry.h"
#include "platform/NumberFormat.h"

#include <QHash>

#include <optional>
#include <utility>
#include <vector>

namespace ombrivel {

struct Context;

/// Whose entries count.
enum class Reach {
    OpenSchedule,
    ByOption, ///< Every schedule's while `gb_CheckConflictAllSchedules` is set, else the open one's.
};

/// Where a span runs into an entry.
enum class Collision { None, SameDay, PreviousDay, CoversNextDayEntry, EndsInNextDayEntry };

/// When employees are scheduled, held in memory. A question costs no more than the entries of the employee
/// and the days that it names. An entry or a span that lacks a time never collides.
class Bookings
{
public:
    /// Holds no entry yet. The open schedule and the options are taken as they stand now.
    explicit Bookings(const Context &context);
    /// From one read, for one employee or everybody. It answers for `days`, and holds the day on either side
    /// for the sake of entries that pass midnight.
    Bookings(Context &context, DateRange days, std::optional<qint64> personid = std::nullopt);

    /// Counts an entry from now on, whether it has been stored yet or not. Its `sname` matters.
    void add(const Entry &entry);
    /// Forgets the entry with that key, employee and day.
    void remove(const Entry &entry);

    /// The first collision of a span that starts on `day`. Other schedules count on that day alone.
    Collision collision(qint64 personid, QDate day, TimeSpan span) const;
    bool IsScheduledAt(qint64 personid, QDate day, TimeSpan span) const;
    /// Looks at the open schedule only and leaves one entry out.
    bool HasConflictExcept(qint64 schedid, qint64 personid, QDate day, TimeSpan span) const;
    /// Moves a span copied from any day to `day`, and looks at the open schedule only.
    bool CheckPasteConflict(qint64 personid, QDate day, TimeSpan copied) const;

    /// An entry counts wholly for the day on which it starts.
    qint64 minutesScheduled(qint64 personid, DateRange days, Reach reach = Reach::ByOption) const;
    int entryCount(qint64 personid, QDate day, Reach reach = Reach::ByOption) const;
    Fraction GetHoursScheduled(qint64 personid, DateRange days) const;
    /// The whole week that holds `day` must have been read.
    Fraction GetWeekHours(qint64 personid, QDate day) const;

private:
    struct Booking
    {
        qint64 schedid;
        TimeSpan span;
        bool inOpenSchedule;

        bool within(Reach reach) const { return inOpenSchedule || reach == Reach::ByOption; }
    };

    const std::vector<Booking> &on(qint64 personid, QDate day) const;
    Collision collisionAcrossMidnight(qint64 personid, QDate day, TimeSpan span) const;

    QString m_openSchedule;
    QString m_weekStartDay;
    bool m_allSchedules;
    QHash<std::pair<qint64, QDate>, std::vector<Booking>> m_byPersonAndDay;
};

} // namespace ombrivel
