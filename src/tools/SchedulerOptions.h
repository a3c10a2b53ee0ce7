#pragma once

#include "core/Options.h"

namespace ombrivel {

struct Context;

/// Makes the five options that steer the automatic scheduler, as `chosen` holds them, the run's; the exit
/// stores them. Without the schedule right it refuses, and nothing changes.
[[nodiscard]] bool setSchedulerOptions(Context &context, const Options &chosen);

} // namespace ombrivel
