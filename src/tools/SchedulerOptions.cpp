#include "tools/SchedulerOptions.h"

#include "core/Context.h"

namespace ombrivel {

bool setSchedulerOptions(Context &context, const Options &chosen)
{
    if (!context.require(Right::Schedule))
        return false;
    for (bool Options::*option :
         {&Options::gb_AutoEnforceWeeklyHrs, &Options::gb_AutoDesiredShiftsFirst,
          &Options::gb_AutoAllowDblShifts, &Options::gb_RestrictOvertime, &Options::gb_NoOvertime})
        context.options.*option = chosen.*option;
    return true;
}

} // namespace ombrivel
