#pragma once

#include "core/Week.h"

#include <QString>

namespace ombrivel {

struct Context;
class ScheduleWrite;

/// How the entries get into the undo snapshot.
enum class Snapshot {
    Copy, ///< They stay in the schedule, for the caller to change. Undo brings them back under new keys.
    Move, ///< They leave the schedule at once. Undo brings them back with their keys.
};

/// Replaces the snapshot by the entries that the schedule of `write` has on `days`, inside the transaction of
/// the change: Undo is offered under `undoLabel` once that has been committed. The snapshot keeps the
/// schedule's key. A failure withdraws the offer and throws, so the change is never made without its
/// snapshot.
void SaveUndo(const ScheduleWrite &write, DateRange days, const QString &undoLabel, Snapshot way);

/// Discards the snapshot, whichever computer took it. Joins the caller's transaction, if there is one.
void ClearUndo(Context &context);

/// Replaces all entries of the snapshot's days by the snapshot, and returns whether it did. When another
/// computer has discarded any of it, the user is told so and nothing changes.
bool RestoreUndo(Context &context);

} // namespace ombrivel
