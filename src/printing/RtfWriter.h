#pragma once

#include "printing/Document.h"

#include <functional>

namespace ombrivel {

/// The widths that a table's columns take on the page. Finding them needs fonts, which this layer lacks.
using ColumnWidths = std::function<std::vector<Twips>(const Table &)>;

/// The document in Rich Text Format, with its pages beginning where `pageStarts` has the printed ones begin,
/// wherever a paragraph or a row begins, and the rows of `filledTables` as high as the printed ones.
QByteArray toRtf(const Document &document, const ColumnWidths &widthsOf,
                 const std::vector<PageStart> &pageStarts, const std::vector<FilledTable> &filledTables);

} // namespace ombrivel
