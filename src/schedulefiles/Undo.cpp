#include "schedulefiles/Undo.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "core/OpenSchedule.h"
#include "schedulefiles/EntryCopies.h"

namespace ombrivel {

/// The writes on the undo snapshot's rows that are on no schedule: every computer's snapshot dropped, and the
/// row that stands for an empty one.
class UndoSnapshotRows
{
public:
    static void purge(Database &db)
    {
        ScheduleRows(db).remove("DELETE FROM sched WHERE sname = ?", {undoScheduleName});
    }
    static qint64 markEmpty(Database &db)
    {
        return ScheduleRows(db).insert("INSERT INTO sched (sname) VALUES (?)", {undoScheduleName});
    }
};

namespace {

const QString withinSnapshotRange = QStringLiteral("WHERE sname = :sname AND sday BETWEEN ? AND ?");

/// Returns the keys of the snapshot's rows.
std::vector<qint64> takeSnapshot(const ScheduleWrite &write, DateRange days, Snapshot way)
{
    Database &db = write.db();
    if (way == Snapshot::Move) {
        write.update("UPDATE sched SET sname = ? " + withinSnapshotRange,
                     {undoScheduleName, days.first, days.last});
    } else {
        copyEntriesInto(write, undoScheduleName, "AND sday BETWEEN ? AND ? ORDER BY schedid",
                        {days.first, days.last});
    }
    std::vector<qint64> keys =
        db.OpenRecordsetSql("SELECT schedid FROM sched WHERE sname = ? ORDER BY schedid", {undoScheduleName},
                            [](const SqlRow &row) { return row.id(0); });
    // A colleague's edit discards our snapshot by deleting its rows, so an empty one needs a row without a
    // day.
    if (keys.empty())
        keys.push_back(UndoSnapshotRows::markEmpty(db));
    return keys;
}

/// Whether the rows are back, or nothing, with nothing changed, when the schedule or one of the snapshot's
/// rows is gone.
bool putBack(Context &context, const UndoSnapshot &snapshot)
{
    Database &db = context.db;
    Transaction transaction(db);
    // Another computer may have deleted the schedule since; its undo has nothing to say about that.
    if (snapshot.schedule.id == 0 || !findSchedule(db, snapshot.schedule.id))
        return false;
    ScheduleWrite write(context, snapshot.schedule);
    write.remove("DELETE FROM sched " + withinSnapshotRange, {snapshot.gs_UndoFrom, snapshot.gs_UndoTo});
    for (const qint64 schedid : snapshot.schedids) {
        const qint64 found = write.update("UPDATE sched SET sname = :sname WHERE schedid = ? AND sname = ?",
                                          {schedid, undoScheduleName});
        if (found == 0)
            return false;
    }
    write.remove("DELETE FROM sched WHERE schedid = ? AND sday IS NULL AND sname = :sname",
                 {snapshot.schedids.at(0)});
    write.commit();
    transaction.commit();
    return true;
}

} // namespace

void SaveUndo(const ScheduleWrite &write, DateRange days, const QString &undoLabel, Snapshot way)
{
    Context &context = write.context();
    try {
        Transaction transaction(context.db);
        ClearUndo(context);
        if (days.first.isValid() && days.last.isValid()) {
            UndoSnapshot snapshot{undoLabel, write.schedule(), days.first, days.last,
                                  takeSnapshot(write, days, way)};
            context.db.afterCommit(
                [&context, snapshot = std::move(snapshot)] { context.session.undo = snapshot; });
        }
        transaction.commit();
    } catch (const ReportedFailure &) {
        context.session.undo.reset();
        throw;
    }
}

void ClearUndo(Context &context)
{
    UndoSnapshotRows::purge(context.db);
    context.db.afterCommit([&context] { context.session.undo.reset(); });
}

bool RestoreUndo(Context &context)
{
    if (!context.session.undo || !context.require(Right::Schedule))
        return false;
    const UndoSnapshot snapshot = *context.session.undo;
    const bool restored = putBack(context, snapshot);
    context.session.undo.reset();
    if (!restored)
        context.prompter.inform("The last change can no longer be undone.");
    return restored;
}

} // namespace ombrivel
