#pragma once

#include "core/KnownItem.h"
#include "core/Session.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace ombrivel {

class Database;
struct Context;

/// One weekday of one schedule, for which levels are kept. A key of 0 stands for the levels kept while no
/// schedule is open.
struct StaffingDay
{
    KnownSchedule schedule;
    int sday = 1; ///< 1 = Sunday.
};

/// How many employees one shift needs in one position. The window that shows it names the shift and the
/// position by key as well, so that a number typed into its row follows a rename.
struct Level
{
    KnownItem shift;
    KnownItem position;
    std::optional<int> numreq;
};

/// Narrows the pairs of shift and position to one shift, one position or both. An item chosen by key is
/// found under the name that it has now; one without a key, or deleted since, by its name.
struct PairFilter
{
    std::optional<KnownItem> shift;
    std::optional<KnownItem> position;
};

/// The shifts by their times and the positions by title: each of the first makes a pair with each of the
/// second.
struct Pairs
{
    std::vector<KnownItem> shifts;
    std::vector<KnownItem> positions;

    bool empty() const { return shifts.empty() || positions.empty(); }
    /// The one of the two sentences that says what is lacking; "" when there is a pair.
    QString lack(const QString &noShifts, const QString &noPositions) const;
};

Pairs readPairs(Database &db, const PairFilter &filter = {});

/// Just the rows that are stored, by the names of shift and position; a shift or position that no longer
/// exists has the key 0.
std::vector<Level> readStoredLevels(Database &db, const StaffingDay &day, const PairFilter &filter = {});
/// A level for every pair, with 0 where no number is stored.
std::vector<Level> readLevels(Database &db, const StaffingDay &day, const PairFilter &filter = {});

/// Stores the number under the names that the day's schedule, the shift and the position have now, found
/// by their keys. False when the right is missing, or, after a message, when the shift or the position no
/// longer exists; `ReportedFailure` when the schedule does not.
bool savestaffingrow(Context &context, const StaffingDay &day, const Level &level);

/// What the user is told of a number that was not kept because its shift, its position or both no longer
/// exist: another computer is named as the one that may have deleted them only when this run did not.
QString levelNotKeptText(const Session &session, const Level &level, bool shiftGone, bool positionGone);

/// Gives every pair a row on that day, and rids the whole schedule of rows whose shift or position is gone.
/// Without the right it refuses, and nothing changes.
void addmissingstaffing(Context &context, const StaffingDay &day);

/// In all schedules. A missing row means the same.
void deleteZeroLevels(Database &db);

/// Is told of each step, with the file locked: it may paint but not wait.
using GatheringProgress = std::function<void(int done, int total)>;

/// Asks, then replaces the open schedule's levels by the numbers of its entries in the current week, open
/// slots included. True when it did.
bool gatherLevels(Context &context, const GatheringProgress &progress = {});

} // namespace ombrivel
