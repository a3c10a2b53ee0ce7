#pragma once

#include "core/Week.h"
#include "tools/Scheduler.h"

namespace ombrivel {

struct Context;

/// A run of the automatic scheduler on the open schedule.
struct AutoRun
{
    enum class Kind {
        Fill,    ///< Fills the entries that are open.
        Rebuild, ///< Opens every entry first.
    };

    Kind kind = Kind::Fill;
    DateRange days; ///< One day, or one whole week.
};

struct AutoResult
{
    qint64 filled = 0;
    qint64 remaining = 0;

    bool foundOpenEntries() const { return filled + remaining > 0; }
};

/// Whether the run may go ahead: tests the right, and has a rebuild confirmed.
[[nodiscard]] bool mayRun(Context &context, const AutoRun &run);

/// Saves the days for Undo and fills their open entries, all in one transaction. A fill that could place
/// nobody leaves nothing to undo. Call it only after `mayRun`.
AutoResult RunAutoSchedule(Context &context, const AutoRun &run, const SweepProgress &progress = {});

/// Tells the user what the run has done.
void showSummary(Context &context, const AutoRun &run, AutoResult result);

/// "Mon Mar 09, 2026" for one day; for more, the first and the last with `joint` between them.
QString describeDays(DateRange days, const QString &joint = " - ");

} // namespace ombrivel
