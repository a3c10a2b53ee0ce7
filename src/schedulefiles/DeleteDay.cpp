#include "schedulefiles/DeleteDay.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "platform/DateFormat.h"
#include "schedulefiles/Undo.h"

namespace ombrivel {

bool deleteCurrentDay(Context &context)
{
    if (!context.requireOpenSchedule() || !context.require(Right::Schedule))
        return false;

    Session &session = context.session;
    const QDate day = session.gdt_CurrentDate;
    const bool confirmed = context.prompter.confirm(
        "Remove all schedule records for " + formatDate(day, context.options.gs_ReportDateFormat) + '?',
        Icon::None);
    try {
        // Moving the entries into the snapshot is what removes them.
        if (confirmed) {
            ScheduleWrite write(context);
            SaveUndo(write, DateRange::oneDay(day), "Undo Delete Day", Snapshot::Move);
            write.commit();
        }
    } catch (const ReadFailure &failure) {
        context.prompter.critical("Error deleting schedule day. " + failure.description());
        session.gb_Quitting = true;
        return false;
    }
    session.gb_ScheduleChanged = true;
    return confirmed;
}

} // namespace ombrivel
