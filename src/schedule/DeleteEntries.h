#pragma once

#include "core/Entry.h"

#include <span>

namespace ombrivel {

struct Context;

/// The name under which the daily window shows an entry.
QString displayName(const Context &context, const Entry &entry);

/// Asks, takes the undo snapshot of the current day and deletes the entries from the open schedule. True when
/// they are gone, also if another computer was quicker.
[[nodiscard]] bool deleteEntries(Context &context, std::span<const Entry> entries);

/// The bare delete, for use inside a command's transaction.
void removeFromOpenSchedule(Context &context, std::span<const Entry> entries);

/// Takes the undo snapshot of the open schedule's current day, inside a command's transaction.
void saveUndoOfCurrentDay(Context &context, const QString &undoLabel);

} // namespace ombrivel
