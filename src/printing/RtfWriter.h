#pragma once

#include "printing/Document.h"

#include <functional>

namespace ombrivel {

/// The widths that a table's columns take on the page. Finding them needs fonts, which this layer lacks.
using ColumnWidths = std::function<std::vector<Twips>(const Table &)>;

/// The document in Rich Text Format.
QByteArray toRtf(const Document &document, const ColumnWidths &widthsOf);

} // namespace ombrivel
