#include "schedulefiles/ui/DeleteScheduleDialog.h"

#include "schedulefiles/ScheduleFiles.h"
#include "schedulefiles/ui/ScheduleViews.h"

namespace ombrivel {

DeleteScheduleDialog::DeleteScheduleDialog(Frame &frame)
    : ScheduleListDialog(frame, "deletesched", "Delete Schedule")
{
    arrange("Select a Schedule",
            {layouts::stretch, button("deletebutton", "&Delete", [this] { deleteSelected(); }),
             cancelButton("Command1", "&Close")});
}

void DeleteScheduleDialog::deleteSelected()
{
    const std::optional<qint64> id = requireSelection("There is no Schedule selected.");
    const QString openBefore = session().openScheduleName();
    if (!id || !deleteSchedule(context(), *id))
        return;
    if (session().openScheduleName() != openBefore)
        showOpenSchedule(frame());
    LoadScheduleList();
}

} // namespace ombrivel
