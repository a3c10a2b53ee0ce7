#pragma once

namespace ombrivel {

class Database;

/// Whether the default schedule, the one cycle of days that a data file keeps as a template, has any entry.
bool hasDefaultSchedule(Database &db);

/// Empties the default schedule. Joins the caller's transaction, if there is one.
void deleteDefaultSchedule(Database &db);

} // namespace ombrivel
