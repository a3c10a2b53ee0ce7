#pragma once

#include "core/Entry.h"

#include <QTime>

#include <optional>

namespace ombrivel {

struct Context;

/// What the quick-entry bar gives a new entry.
struct QuickEntry
{
    QTime start;
    QTime end; ///< Before the start for an entry that passes midnight.
    QString shift;
    QString position; ///< Used instead of the employee's primary position if the preferences say so.
    QString section;
};

/// Whether a schedule is open, still exists, and the user may change it. Says why not.
[[nodiscard]] bool mayAddEntries(Context &context);

/// Schedules the employee, or an open slot, on the current day, and discards the undo snapshot. Returns the
/// stored entry, or nothing when a rule or the user's answer to an alert has refused it.
std::optional<Entry> addToSchedule(Context &context, qint64 personid, const QuickEntry &values);

} // namespace ombrivel
