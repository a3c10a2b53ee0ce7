#include "admin/ui/FormatCombo.h"

#include <QComboBox>

namespace ombrivel {

void fillFormatCombo(QComboBox *combo, const FormatChoices &choices)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const auto &[sample, stored] : choices.items)
        combo->addItem(sample, stored);
    combo->setMaxVisibleItems(combo->count());
    combo->setCurrentIndex(choices.current);
}

QString chosenFormat(const QComboBox *combo, const QString &otherwise)
{
    return combo->currentIndex() < 0 ? otherwise : combo->currentData().toString();
}

} // namespace ombrivel
