#pragma once

#include "core/Week.h"
#include "printing/Document.h"

namespace ombrivel {

/// The open schedule's entries, sorted as in the daily window, from one read. Each of the days that has
/// entries begins a page; when none has, the first day is shown empty.
Document dailyPrintout(Context &context, DateRange days, const ReportFont &font);

/// The same for the current day, in the font that the options have for lists.
Document PrintDailySchedule(Context &context);

} // namespace ombrivel
