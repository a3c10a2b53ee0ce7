#pragma once

#include "printing/Document.h"
#include "reports/ReportEntries.h"

namespace ombrivel {

/// The calendar page of the month that holds `day`, with the open schedule's entries under each day.
Document monthlyReport(Context &context, const ReportFont &font, QDate day, const EntryFilter &filter = {});

} // namespace ombrivel
