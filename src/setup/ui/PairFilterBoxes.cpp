#include "setup/ui/PairFilterBoxes.h"

#include "widgets/ComboFill.h"

namespace ombrivel {

namespace {

/// "All", then the names, each item with its key.
void fillWithKeys(QComboBox *combo, const std::vector<KnownItem> &items)
{
    QStringList names;
    for (const KnownItem &item : items)
        names.append(item.name);
    FillComboSqlAll(combo, names);
    for (int index = 0; index < int(items.size()); ++index)
        combo->setItemData(index + 1, items[size_t(index)].id);
}

std::optional<KnownItem> chosenItem(const QComboBox &combo)
{
    if (combo.currentIndex() <= 0)
        return std::nullopt;
    return KnownItem{combo.currentData().toLongLong(), combo.currentText()};
}

} // namespace

PairFilterBoxes::PairFilterBoxes()
    : shiftCombo(nameCombo("shiftCombo"))
    , PositionCombo(nameCombo("PositionCombo"))
{}

void PairFilterBoxes::fill(Database &db) const
{
    const Pairs pairs = readPairs(db);
    fillWithKeys(shiftCombo, pairs.shifts);
    fillWithKeys(PositionCombo, pairs.positions);
}

PairFilter PairFilterBoxes::filter() const
{
    return {chosenItem(*shiftCombo), chosenItem(*PositionCombo)};
}

} // namespace ombrivel
