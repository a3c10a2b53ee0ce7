#pragma once

#include "schedulefiles/ui/ScheduleListDialog.h"

namespace ombrivel {

/// The window `deletesched`. It stays open for further deletions.
class DeleteScheduleDialog : public ScheduleListDialog
{
public:
    explicit DeleteScheduleDialog(Frame &frame);

private:
    void deleteSelected();
};

} // namespace ombrivel
