#pragma once

#include "core/Entry.h"

#include <span>

namespace ombrivel {

struct Context;
class ScheduleWrite;

/// The name under which the daily window shows an entry.
QString displayName(const Context &context, const Entry &entry);

/// Asks, takes the undo snapshot of the current day and deletes the entries from the open schedule. True when
/// they are gone, also if another computer was quicker.
[[nodiscard]] bool deleteEntries(Context &context, std::span<const Entry> entries);

/// The bare delete from the schedule of `write`.
void removeEntries(const ScheduleWrite &write, std::span<const Entry> entries);

/// Takes the undo snapshot of the current day of the schedule of `write`.
void saveUndoOfCurrentDay(const ScheduleWrite &write, const QString &undoLabel);

} // namespace ombrivel
