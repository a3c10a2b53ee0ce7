#include "setup/ui/PairFilterBoxes.h"

#include "widgets/ComboFill.h"

namespace ombrivel {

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
    return {chosenItem(*shiftCombo), chosenItem(*PositionCombo)};
}

} // namespace ombrivel
