#pragma once

#include "core/Entry.h"

#include <vector>

namespace ombrivel {

struct Context;

/// One rule that one entry breaks.
struct Conflict
{
    enum class Rule { Leave, Availability, Overlap };

    Entry entry;
    Rule rule = Rule::Leave;
};

/// Examines the employees' entries in the open schedule, or in every schedule while
/// `gb_CheckConflictAllSchedules` is set. An overlap is always one with an entry of the open schedule.
/// The latest day comes first; within a day the order is start, key and rule. It takes three reads.
/// A conflict's entry holds all but its shift, section and comment, which stay empty.
std::vector<Conflict> findConflicts(Context &context, DateRange days);

} // namespace ombrivel
