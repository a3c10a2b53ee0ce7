#pragma once

#include "platform/SqlValue.h"

namespace ombrivel {

class Database;

/// Copies the entries that `clauses` select, such as "WHERE sname = ? ORDER BY schedid", into the schedule
/// `target` by one statement. Every field stays as it is stored, and the new keys follow the order given.
void copyEntriesInto(Database &db, const QString &target, const QString &clauses, SqlValues values);

} // namespace ombrivel
