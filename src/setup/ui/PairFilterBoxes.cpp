#include "setup/ui/PairFilterBoxes.h"

#include "widgets/ComboFill.h"

namespace ombrivel {

namespace {

std::optional<QString> chosenName(const QComboBox &combo)
{
    return combo.currentIndex() > 0 ? std::optional(combo.currentText()) : std::nullopt;
}

} // namespace

PairFilterBoxes::PairFilterBoxes()
    : shiftCombo(nameCombo("shiftCombo"))
    , PositionCombo(nameCombo("PositionCombo"))
{}

void PairFilterBoxes::fill(Database &db) const
{
    const Pairs pairs = readPairs(db);
    FillComboSqlAll(shiftCombo, pairs.shifts);
    FillComboSqlAll(PositionCombo, pairs.positions);
}

PairFilter PairFilterBoxes::filter() const
{
    return {chosenName(*shiftCombo), chosenName(*PositionCombo)};
}

} // namespace ombrivel
