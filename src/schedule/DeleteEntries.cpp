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
    if (!context.require(Right::Schedule))
        return false;
    if (entries.empty()) {
        context.prompter.inform("There are no schedule items to delete.");
        return false;
    }
    if (!context.prompter.confirm(question(context, entries), Icon::None))
        return false;

    try {
        ScheduleWrite write(context);
        saveUndoOfCurrentDay(write, "Undo Delete Schedule");
        removeEntries(write, entries);
        write.commit();
    } catch (const ReadFailure &) {
        context.prompter.warn("Error occurred removing schedule item.");
        throw;
    }
    return true;
}

void removeEntries(const ScheduleWrite &write, std::span<const Entry> entries)
{
    for (const Entry &entry : entries)
        write.remove("DELETE FROM sched WHERE schedid = ? AND sname = :sname", {entry.schedid});
    Context &context = write.context();
    context.db.afterCommit([&context] { context.session.gb_ScheduleChanged = true; });
}

void saveUndoOfCurrentDay(const ScheduleWrite &write, const QString &undoLabel)
{
    SaveUndo(write, DateRange::oneDay(write.context().session.gdt_CurrentDate), undoLabel, Snapshot::Copy);
}

} // namespace ombrivel
