#pragma once

#include "core/KnownItem.h"
#include "employees/EmployeeRecord.h"
#include "employees/WeekAvailability.h"

namespace ombrivel {

struct Context;

/// Checks the record and stores it as a new employee, who takes over the staged lists and becomes the current
/// one. Without `availability` no hours are stored. A listed `primaryPosition` is written under the name that
/// it has then; when it has gone, nothing is. After a refusal or failure nothing has changed.
SaveResult SaveNewEmployee(Context &context, const EmployeeRecord &record,
                           const std::optional<WeekAvailability> &availability,
                           const KnownItem &primaryPosition = {});

} // namespace ombrivel
