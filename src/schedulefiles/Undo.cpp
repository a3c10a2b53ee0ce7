#include "schedulefiles/Undo.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "schedulefiles/EntryCopies.h"

namespace ombrivel {

namespace {

const QString withinSnapshotRange = QStringLiteral("WHERE sname = ? AND sday BETWEEN ? AND ?");

/// Returns the keys of the snapshot's rows.
std::vector<qint64> takeSnapshot(Database &db, DateRange days, Snapshot way, const QString &sname)
{
    if (way == Snapshot::Move) {
        db.UdateRecs("UPDATE sched SET sname = ? " + withinSnapshotRange,
                     {undoScheduleName, sname, days.first, days.last});
    } else {
        copyEntriesInto(db, undoScheduleName, withinSnapshotRange + " ORDER BY schedid",
                        {sname, days.first, days.last});
    }
    std::vector<qint64> keys =
        db.OpenRecordsetSql("SELECT schedid FROM sched WHERE sname = ? ORDER BY schedid", {undoScheduleName},
                            [](const SqlRow &row) { return row.id(0); });
    // A colleague's edit discards our snapshot by deleting its rows, so an empty one needs a row without a
    // day.
    if (keys.empty())
        keys.push_back(insertEntry(db, {.sname = undoScheduleName}));
    return keys;
}

/// False, with nothing changed, when one of the snapshot's rows is gone.
bool putBack(Database &db, const UndoSnapshot &snapshot)
{
    Transaction transaction(db);
    db.DeleteRecs("DELETE FROM sched " + withinSnapshotRange,
                  {snapshot.gs_UndoSchedule, snapshot.gs_UndoFrom, snapshot.gs_UndoTo});
    for (const qint64 schedid : snapshot.schedids) {
        const qint64 found = db.UdateRecs("UPDATE sched SET sname = ? WHERE schedid = ? AND sname = ?",
                                          {snapshot.gs_UndoSchedule, schedid, undoScheduleName});
        if (found == 0)
            return false;
    }
    db.DeleteRecs("DELETE FROM sched WHERE schedid = ? AND sday IS NULL", {snapshot.schedids.at(0)});
    transaction.commit();
    return true;
}

} // namespace

void SaveUndo(Context &context, DateRange days, const QString &undoLabel, Snapshot way, const QString &sname)
{
    try {
        Transaction transaction(context.db);
        ClearUndo(context);
        if (days.first.isValid() && days.last.isValid()) {
            UndoSnapshot snapshot{undoLabel, SqlQuote(sname), days.first, days.last,
                                  takeSnapshot(context.db, days, way, SqlQuote(sname))};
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
    context.db.DeleteRecs("DELETE FROM sched WHERE sname = ?", {undoScheduleName});
    context.db.afterCommit([&context] { context.session.undo.reset(); });
}

bool RestoreUndo(Context &context)
{
    if (!context.session.undo || !context.require(Right::Schedule))
        return false;
    const bool restored = putBack(context.db, *context.session.undo);
    context.session.undo.reset();
    if (!restored)
        context.prompter.inform("The last change can no longer be undone.");
    return restored;
}

} // namespace ombrivel
