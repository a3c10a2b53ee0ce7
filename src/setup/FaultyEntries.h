#pragma once

#include "core/Entry.h"

namespace ombrivel {

/// The entries of any schedule that `repairEndTimes` would change, by day.
std::vector<Entry> readFaultyEntries(Database &db);

} // namespace ombrivel
