#pragma once

#include "platform/SqlValue.h"

namespace ombrivel {

class ScheduleWrite;

/// Copies entries of the schedule of `from` that `clauses` select, such as "WHERE sday = ? ORDER BY schedid",
/// into the schedule `target` by one statement. Every field stays as it is stored, and the new keys follow
/// the order given.
void copyEntriesInto(const ScheduleWrite &from, const QString &target, const QString &clauses,
                     SqlValues values);

} // namespace ombrivel
