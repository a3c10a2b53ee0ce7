#pragma once

#include "printing/Document.h"
#include "reports/ReportEntries.h"

// The open schedule from the first day of the current week on, with a column for each day.
namespace ombrivel {

/// A row for each employee, in the order of their present names, and last the unassigned entries.
Document weeklyReportByEmployee(Context &context, const ReportFont &font, const EntryFilter &filter = {});

/// A row for each shift, then for the shifts that only entries name, and last for entries without one.
Document weeklyReportByShift(Context &context, const ReportFont &font, const EntryFilter &filter = {});

/// A row for each position that has entries.
Document buildweekposreport(Context &context, const ReportFont &font, const EntryFilter &filter = {});

} // namespace ombrivel
