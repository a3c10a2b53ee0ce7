#pragma once

#include "core/Entry.h"

#include <optional>
#include <vector>

namespace ombrivel {

struct Context;

struct EntrySearch
{
    qint64 personid = 0;
    DateRange days;
    std::optional<QString> sname; ///< Nothing stands for all schedules.
};

/// The employee's entries that start on those days, under whatever name they were made, by day and start.
/// A search of all schedules discards the undo snapshot. A reversed range is refused with a message.
std::optional<std::vector<Entry>> findEntries(Context &context, const EntrySearch &search);

} // namespace ombrivel
