#pragma once

#include "printing/ui/PagedDocument.h"

namespace ombrivel {

/// Breaks a document into pages, of which there is always at least one.
PagedDocument layOut(const Document &document);

} // namespace ombrivel
