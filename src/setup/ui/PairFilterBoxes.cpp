#include "setup/ui/PairFilterBoxes.h"

namespace ombrivel {

void PairFilterBoxes::fill(Database &db)
{
    shifts.fill(db);
    positions.fill(db);
}

PairFilter PairFilterBoxes::filter() const
{
    return {shifts.chosen(), positions.chosen()};
}

} // namespace ombrivel
