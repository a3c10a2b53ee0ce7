#pragma once

namespace ombrivel {

class Database;
struct Context;

/// Repairs the overnight entries of a file that was last opened by version 1, or by none.
void FixOvernightEndTimes(Database &db);

/// Adds the fields that older files lack. Silent: a step that fails is tried again at the next start.
void UpgradeSchema(Context &context);

} // namespace ombrivel
