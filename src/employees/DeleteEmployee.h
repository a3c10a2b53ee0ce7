#pragma once

#include <QtGlobal>

namespace ombrivel {

struct Context;

/// Asks, and then deletes the employee with availability, desired shifts, leave and qualifications. Schedule
/// entries stay. False when the right is missing, there is no such employee or the user declined.
bool deleteEmployee(Context &context, qint64 personid);

} // namespace ombrivel
