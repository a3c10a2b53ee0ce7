#pragma once

#include "core/KnownItem.h"

#include <QTime>

#include <optional>

namespace ombrivel {

struct Context;

/// What the quick-entry bar gives a new entry. The entry takes the names that the items have when it is
/// stored.
struct QuickEntry
{
    QTime start;
    QTime end; ///< Before the start for an entry that passes midnight.
    KnownItem shift{ItemKind::Shift};
    KnownItem position{
        ItemKind::Position}; ///< Used instead of the primary position if the preferences say so.
    KnownItem section{ItemKind::Section};
};

/// Whether a schedule is open, still exists, and the user may change it. Says why not.
[[nodiscard]] bool mayAddEntries(Context &context);

/// Schedules the employee, or an open slot, on the current day, and discards the undo snapshot. Returns the
/// stored entry, or nothing when a rule or the user's answer to an alert has refused it, or the employee or
/// an item of the bar has gone.
std::optional<Entry> addToSchedule(Context &context, const KnownEmployee &employee, const QuickEntry &values);

} // namespace ombrivel
