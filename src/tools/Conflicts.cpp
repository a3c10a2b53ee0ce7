#include "tools/Conflicts.h"

#include "core/Context.h"
#include "schedule/Absences.h"
#include "schedule/Bookings.h"

#include <algorithm>
#include <tuple>

namespace ombrivel {

namespace {

std::vector<Entry> readEmployeesEntries(Context &context, DateRange days)
{
    const bool allSchedules = context.options.gb_CheckConflictAllSchedules;
    return readEntries(context.db,
                       QString(allSchedules ? "WHERE sname IS NOT ?" : "WHERE sname = ?")
                           + " AND sday BETWEEN ? AND ? AND personid <> ? ORDER BY sday, schedid",
                       {allSchedules ? undoScheduleName : SqlQuote(context.session.gs_CurrentSchedule),
                        days.first, days.last, unassignedId});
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
