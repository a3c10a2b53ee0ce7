#pragma once

#include "schedulefiles/ui/ScheduleListDialog.h"

namespace ombrivel {

/// The window `Openfrm`, in which a schedule is opened or renamed.
class OpenScheduleDialog : public ScheduleListDialog
{
public:
    explicit OpenScheduleDialog(Frame &frame);

private:
    void picked() override;
    /// It is itself what the frame offers once the open schedule has vanished.
    void unload() override { session().gb_ScheduleVanished = false; }
    void openSelected();
    void renameSelected();
};

} // namespace ombrivel
