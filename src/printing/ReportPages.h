#pragma once

#include "printing/Document.h"

// The page, title and footer that all reports share. `font` is always that of the report's body.
namespace ombrivel {

/// An empty document on the page of the options, with today's date in a footer two points larger than `font`.
Document startReport(const Context &context, const ReportFont &font);

/// Begins a chapter whose title is three points larger than `font`. The reference lasts until the next one.
Chapter &PrintHeaderFooter(Document &document, const ReportFont &font, const QString &title);
/// The same with a ruled title, two points larger.
Chapter &PrintHeaderFooterLines(Document &document, const ReportFont &font, const QString &title);

/// The usual report: one table under a title, all in the table's font.
Document tableReport(const Context &context, const QString &title, Table table);

} // namespace ombrivel
