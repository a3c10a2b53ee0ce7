#include "schedule/DeleteEntries.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "core/Person.h"
#include "platform/DateFormat.h"
#include "schedulefiles/Undo.h"

namespace ombrivel {

namespace {

QString question(const Context &context, std::span<const Entry> entries)
{
    if (entries.size() > 1)
        return "Are you sure you want to delete the selected schedule entries?";
    return "Delete schedule entry for " + displayName(context, entries.front()) + ". Start Time - "
           + formatDateTime(entries.front().strttime, context.options.gs_ReportTimeFormat) + " ?";
}

} // namespace

QString displayName(const Context &context, const Entry &entry)
{
    return entry.isUnassigned() ? gs_Unassigned : FormatPersonName(context.options, entry.fname, entry.lname);
}

bool deleteEntries(Context &context, std::span<const Entry> entries)
{
    if (!context.require(Right::Schedule) || !followOpenSchedule(context))
        return false;
    if (entries.empty()) {
        context.prompter.inform("There are no schedule items to delete.");
        return false;
    }
    if (!context.prompter.confirm(question(context, entries), Icon::None))
        return false;

    try {
        Transaction transaction(context.db);
        // The session takes the open schedule's present name, under which the rows are read and written.
        lookUpOpenSchedule(context);
        saveUndoOfCurrentDay(context, "Undo Delete Schedule");
        removeFromOpenSchedule(context, entries);
        transaction.commit();
    } catch (const ReadFailure &) {
        context.prompter.warn("Error occurred removing schedule item.");
        throw;
    }
    return true;
}

void removeFromOpenSchedule(Context &context, std::span<const Entry> entries)
{
    for (const Entry &entry : entries) {
        context.db.DeleteRecs("DELETE FROM sched WHERE schedid = ? AND sname = ?",
                              {entry.schedid, SqlQuote(context.session.gs_CurrentSchedule)});
    }
    context.db.afterCommit([&context] { context.session.gb_ScheduleChanged = true; });
}

void saveUndoOfCurrentDay(Context &context, const QString &undoLabel)
{
    SaveUndo(context, DateRange::oneDay(context.session.gdt_CurrentDate), undoLabel, Snapshot::Copy,
             context.session.gs_CurrentSchedule);
}

} // namespace ombrivel
