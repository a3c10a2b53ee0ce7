#pragma once

#include <QString>

// The commands on named schedules. Each tests the right that it needs, asks its own questions and tells the
// user why it refuses. Each returns whether it was carried out, and keeps the open schedule's name and key in
// step.
namespace ombrivel {

class Database;
struct Context;

/// What the user types for a schedule. Outer blanks do not count.
struct ScheduleTitle
{
    QString name;
    QString description;
};

/// Makes the schedule the open one. False when it no longer exists.
bool openSchedule(Context &context, qint64 id);

/// Adds an empty schedule and opens it.
bool createSchedule(Context &context, const ScheduleTitle &title);

/// The schedule's entries, sales and staffing levels follow the name. When another computer has deleted it,
/// the user is told that `shownName` no longer exists and `ScheduleVanished` is thrown, `ScheduleGone` for
/// the open schedule, which is then closed.
bool renameSchedule(Context &context, qint64 id, const ScheduleTitle &title, const QString &shownName = {});

/// Copies the entries and sales of the open schedule, or those without a name while none is open, and opens
/// the copy. A schedule that it replaces keeps its spelling, its description and its staffing levels.
bool saveScheduleAs(Context &context, const ScheduleTitle &title);

/// Deletes the schedule with its entries, sales and staffing levels. If it was open, none is afterwards.
bool deleteSchedule(Context &context, qint64 id);

/// Deletes the entries that were made while no schedule was open.
void deleteUnnamedEntries(Database &db);

/// Says that the name of the schedule to be renamed could not be read.
void reportUnreadableScheduleName(Context &context);

} // namespace ombrivel
