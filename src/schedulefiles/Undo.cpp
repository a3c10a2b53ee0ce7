#include "schedulefiles/Undo.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "core/OpenSchedule.h"
#include "platform/TextOrder.h"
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

/// The key of the schedule that the snapshot was taken of.
qint64 keyOfSnapshotSchedule(Context &context, const QString &sname)
{
    const Session &session = context.session;
    if (session.openScheduleKey() != 0 && sameText(SqlQuote(session.gs_CurrentSchedule), sname))
        return session.openScheduleKey();
    return scheduleKeyNamed(context.db, sname);
}

/// The name that the snapshot's schedule has now, or nothing when it has been deleted.
std::optional<QString> scheduleNameNow(Database &db, const UndoSnapshot &snapshot)
{
    if (snapshot.gl_UndoScheduleId == 0)
        return std::nullopt;
    return db.readFirst("SELECT schedname FROM schedname WHERE id = ?", {snapshot.gl_UndoScheduleId},
                        [](const SqlRow &row) { return row.NullToEmpty(0); });
}

/// Returns the name under which the rows are back, or nothing, with nothing changed, when the schedule or
/// one of the snapshot's rows is gone.
std::optional<QString> putBack(Database &db, const UndoSnapshot &snapshot)
{
    Transaction transaction(db);
    // Another computer may have renamed or deleted the schedule since.
    const std::optional<QString> sname = scheduleNameNow(db, snapshot);
    if (!sname)
        return std::nullopt;
    db.DeleteRecs("DELETE FROM sched " + withinSnapshotRange,
                  {*sname, snapshot.gs_UndoFrom, snapshot.gs_UndoTo});
    for (const qint64 schedid : snapshot.schedids) {
        const qint64 found = db.UdateRecs("UPDATE sched SET sname = ? WHERE schedid = ? AND sname = ?",
                                          {*sname, schedid, undoScheduleName});
        if (found == 0)
            return std::nullopt;
    }
    db.DeleteRecs("DELETE FROM sched WHERE schedid = ? AND sday IS NULL", {snapshot.schedids.at(0)});
    transaction.commit();
    return sname;
}

} // namespace

void SaveUndo(Context &context, DateRange days, const QString &undoLabel, Snapshot way, const QString &sname)
{
    try {
        Transaction transaction(context.db);
        ClearUndo(context);
        if (days.first.isValid() && days.last.isValid()) {
            const qint64 id = keyOfSnapshotSchedule(context, SqlQuote(sname));
            UndoSnapshot snapshot{undoLabel, SqlQuote(sname),
                                  id,        days.first,
                                  days.last, takeSnapshot(context.db, days, way, SqlQuote(sname))};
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
    const UndoSnapshot snapshot = *context.session.undo;
    const std::optional<QString> restoredInto = putBack(context.db, snapshot);
    context.session.undo.reset();
    if (!restoredInto) {
        context.prompter.inform("The last change can no longer be undone.");
        return false;
    }
    // Renamed meanwhile on another computer: the open schedule, if it is that one, has the new name too.
    Session &session = context.session;
    if (session.openScheduleKey() == snapshot.gl_UndoScheduleId
        && !sameText(SqlQuote(session.gs_CurrentSchedule), *restoredInto)) {
        session.setOpenSchedule(snapshot.gl_UndoScheduleId, *restoredInto);
        session.gb_ScheduleRenamed = true;
    }
    return true;
}

} // namespace ombrivel
