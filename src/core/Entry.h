#pragma once

#include "core/Week.h"
#include "platform/SqlValue.h"

#include <vector>

namespace ombrivel {

class Database;
class ScheduleWrite;

/// An open slot is an entry with this employee, this last name and no first name.
inline constexpr qint64 unassignedId = -1;
inline const QString gs_Unassigned = QStringLiteral("**Unassigned**");

/// The reserved schedule name under which the undo snapshot is kept. "All schedules" never includes it.
inline const QString undoScheduleName = QStringLiteral("*undo*");

/// A row of `sched`: one employee, or an open slot, on one day of one schedule.
struct Entry
{
    qint64 schedid = 0;
    qint64 personid = unassignedId;
    QString lname;
    QString fname;
    QDate sday;
    WallTime strttime;
    WallTime endtime; ///< On the next day when the entry passes midnight.
    QString position;
    QString shift;
    QString section;
    QString comment;
    QString sname;

    bool isUnassigned() const { return personid == unassignedId; }
    TimeSpan span() const { return {strttime, endtime}; }
    qint64 minutes() const { return span().minutes(); }

    friend bool operator==(const Entry &, const Entry &) = default;
};

/// The entries that `clauses` select, such as "WHERE sname = ? ORDER BY sday, schedid".
std::vector<Entry> readEntries(Database &db, const QString &clauses, const SqlValues &values = {});
std::optional<Entry> readEntry(Database &db, qint64 schedid);

/// A schedule's entries day by day, and within a day in the order that a value of `gs_DailySort` names.
std::vector<Entry> readDailyEntries(Database &db, const QString &sname, DateRange days, const QString &sort);

/// Stores the entry in the schedule of `write`, whatever its `sname`, under a new key, which it returns.
qint64 insertEntry(const ScheduleWrite &write, const Entry &entry);

/// Moves the end of every entry that ends before it starts one day on, but on the calendar's last day, which
/// has no next. Returns how many there were.
qint64 repairEndTimes(Database &db);

} // namespace ombrivel
