#pragma once

#include "core/Week.h"

#include <functional>

namespace ombrivel {

struct Context;

/// One end of a copy, as the user has chosen it.
struct CopySide
{
    QString schedule;    ///< As the list showed it.
    QDate date;          ///< The day of a day copy, or any day in the week of a week copy.
    DateRange selection; ///< The days of a range copy.
    /// Its key, which another computer's rename leaves as it is; 0 for a name that the user typed.
    qint64 scheduleKey = 0;
};

struct CopyRequest
{
    enum class Mode { Day, Week, Range };

    Mode mode = Mode::Day;
    CopySide from;
    CopySide to;
};

/// Checks the request, has it confirmed, and replaces the entries of the destination's days with copies of
/// the source's. Undo brings the replaced ones back. Every question comes before the one transaction.
///
/// `written` is given the destination's days once they have changed, before the user is told.
void copySchedule(Context &context, const CopyRequest &request,
                  const std::function<void(DateRange)> &written = {});

} // namespace ombrivel
