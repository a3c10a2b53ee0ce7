#include "schedulefiles/ui/OpenScheduleDialog.h"

#include "schedulefiles/ScheduleFiles.h"
#include "schedulefiles/Undo.h"
#include "schedulefiles/ui/ScheduleNameDialogs.h"
#include "schedulefiles/ui/ScheduleViews.h"
#include "widgets/RowGrid.h"

namespace ombrivel {

OpenScheduleDialog::OpenScheduleDialog(Frame &frame)
    : ScheduleListDialog(frame, "Openfrm", "Open Schedule File")
{
    arrange("Select a Schedule File",
            {button("Command1", "Change Name...", [this] { renameSelected(); }), layouts::stretch,
             defaultButton("OKButton", "Open", [this] { openSelected(); }),
             cancelButton("CancelButton", "&Close")});
    on(list(), &RowGrid::doubleClicked, [this] { openSelected(); });
}

void OpenScheduleDialog::picked()
{
    ClearUndo(context());
}

void OpenScheduleDialog::openSelected()
{
    ClearUndo(context());
    const std::optional<qint64> id = requireSelection("No Schedule was selected to be opened.");
    if (!id)
        return;
    try {
        // Another computer may have deleted it since the list was read.
        if (!openSchedule(context(), *id)) {
            reportVanished(*id);
            return;
        }
        showOpenSchedule(frame());
        accept();
    } catch (const ReadFailure &) {
        prompter().warn("Unable to obtain schedule data [Open Schedule].");
    }
}

void OpenScheduleDialog::renameSelected()
{
    if (!context().require(Right::Schedule))
        return;
    ClearUndo(context());
    if (const std::optional<qint64> id = requireSelection("No Schedule was selected.")) {
        RenameScheduleDialog dialog(frame(), *id);
        const bool renamed = dialog.run();
        // Also when it found the schedule deleted.
        LoadScheduleList();
        if (renamed || !session().hasOpenSchedule())
            showOpenSchedule(frame());
    }
}

} // namespace ombrivel
