#pragma once

#include "printing/Document.h"

#include <QStringList>

namespace ombrivel {

/// A copy of a list or grid, as it is to be printed.
struct PrintedList
{
    QString gs_PrintTitle;
    std::vector<QStringList> ga_PrintCells; ///< The headings, then the rows.
    std::vector<Twips> ga_PrintColWidths;   ///< Optional. A longer text widens its column.
    std::vector<Align> ga_PrintColAlign;    ///< Optional.
};

/// The list as a striped table.
Table listTable(const PrintedList &list, const ReportFont &font);

/// The printout of a list, in the font that the options have for lists.
Document PrintBuffer(const Context &context, const PrintedList &list);

} // namespace ombrivel
