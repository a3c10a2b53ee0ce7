#include "schedulefiles/ui/ScheduleViews.h"

#include "widgets/Frame.h"

namespace ombrivel {

void showOpenSchedule(Frame &frame)
{
    frame.updailyflexform();
    frame.announce(Change::OpenSchedule);
}

} // namespace ombrivel
