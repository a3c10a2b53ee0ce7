#pragma once

#include "admin/ReportFormats.h"

class QComboBox;

namespace ombrivel {

/// Lists the samples and selects the current one. An item's data is the text that its option stores.
void fillFormatCombo(QComboBox *combo, const FormatChoices &choices);

/// The stored text of the selected item, or `otherwise` when none is selected.
QString chosenFormat(const QComboBox *combo, const QString &otherwise = {});

} // namespace ombrivel
