#pragma once

#include "core/Week.h"
#include "printing/Document.h"
#include "reports/ReportEntries.h"

namespace ombrivel {

/// A row of a weekly report: an employee, a shift or a position with its entries.
struct WeekRow
{
    QString title;
    std::vector<Entry> entries;
};

/// The days of the weekly reports, from the first day of the current week.
DateRange reportDays(const Context &context);

struct WeekStyle
{
    QString heading; ///< Of the rows' titles, whose column is an inch wide.
    ReportFont font;
    Twips padding = 0;
    Twips besideDays = twipsPerInch; ///< What the days leave of the page when they are fitted to it.
};

/// The rows' titles, and beside them a column for each of `reportDays`.
Table weekTable(const Context &context, const WeekStyle &style, const std::vector<WeekRow> &rows,
                const EntryWriter &writer);

/// Puts such a table under the schedule's name and its days. Columns of a fixed width for which the page has
/// no room follow on further pages, with the rows' titles again.
Document weekDocument(const Context &context, Table table, QStringView dateFormat);

} // namespace ombrivel
