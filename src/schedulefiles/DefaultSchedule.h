#pragma once

namespace ombrivel {

class Database;
struct Context;

/// Whether the default schedule, the one cycle of days that a data file keeps as a template, has any entry.
bool hasDefaultSchedule(Database &db);

/// Empties the default schedule. Joins the caller's transaction, if there is one.
void deleteDefaultSchedule(Database &db);

// The current cycle begins on the first day of the current day's week and has the preferred length.

/// After a question, replaces the default schedule by the open schedule's entries of the current cycle.
void saveAsDefaultSchedule(Context &context);

/// After a question, replaces the open schedule's entries of the current cycle by the default schedule, and
/// offers Undo. No scheduling rule is tested. Returns whether it did.
bool getDefaultSchedule(Context &context);

} // namespace ombrivel
