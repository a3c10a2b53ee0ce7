#include "tools/Conflicts.h"

#include "core/Context.h"
#include "core/Database.h"
#include "schedule/Absences.h"
#include "schedule/Bookings.h"

#include <algorithm>
#include <tuple>

namespace ombrivel {

namespace {

/// Only what the list shows and the rules need: a year holds a hundred thousand entries, and their shift,
/// section and comment are left empty. Names, positions and schedules repeat, so each is decoded once.
std::vector<Entry> readEmployeesEntries(Context &context, DateRange days)
{
    const bool allSchedules = context.options.gb_CheckConflictAllSchedules;
    RepeatedTexts texts;
    return context.db.OpenRecordsetSql(
        QString(
            "SELECT schedid, personid, lname, fname, sday, strttime, endtime, position, sname FROM sched ")
            + (allSchedules ? "WHERE sname IS NOT ?" : "WHERE sname = ?")
            + " AND sday BETWEEN ? AND ? AND personid <> ? ORDER BY sday, schedid",
        {allSchedules ? undoScheduleName : SqlQuote(context.session.openScheduleName()), days.first,
         days.last, unassignedId},
        [&texts](const SqlRow &row) {
            return Entry{.schedid = row.id(0),
                         .personid = row.id(1),
                         .lname = texts.NullToEmpty(row, 2),
                         .fname = texts.NullToEmpty(row, 3),
                         .sday = row.date(4),
                         .strttime = row.dateTime(5),
                         .endtime = row.dateTime(6),
                         .position = texts.NullToEmpty(row, 7),
                         .sname = texts.NullToEmpty(row, 8)};
        });
}

bool listedBefore(const Conflict &left, const Conflict &right)
{
    return std::tie(right.entry.sday, left.entry.strttime, left.entry.schedid, left.rule)
           < std::tie(left.entry.sday, right.entry.strttime, right.entry.schedid, right.rule);
}

} // namespace

std::vector<Conflict> findConflicts(Context &context, DateRange days)
{
    // An entry that passes midnight may run into one just outside the range.
    const std::vector<Entry> entries = readEmployeesEntries(context, days.widened(1));
    const BookedLeave leave(context.db, days);
    const AvailableHours hours(context.db, days);
    Bookings bookings(context);
    for (const Entry &entry : entries)
        bookings.add(entry);

    std::vector<Conflict> conflicts;
    for (const Entry &entry : entries) {
        if (!days.contains(entry.sday))
            continue;
        if (leave.isOnLeave(entry.personid, entry.sday))
            conflicts.push_back({entry, Conflict::Rule::Leave});
        if (!hours.IsAvailable(entry.personid, entry.sday, entry.strttime.time(), entry.endtime.time()))
            conflicts.push_back({entry, Conflict::Rule::Availability});
        if (bookings.HasConflictExcept(entry.schedid, entry.personid, entry.sday, entry.span()))
            conflicts.push_back({entry, Conflict::Rule::Overlap});
    }
    std::ranges::sort(conflicts, listedBefore);
    return conflicts;
}

} // namespace ombrivel
