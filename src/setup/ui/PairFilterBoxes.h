#pragma once

#include "setup/StaffingLevels.h"

class QComboBox;

namespace ombrivel {

/// The two drop-down lists that narrow a staffing window to one shift or one position. Its layout adopts
/// them.
struct PairFilterBoxes
{
    PairFilterBoxes();

    /// Chooses "All" in both, without a signal. Each item keeps the key of its shift or position.
    void fill(Database &db) const;
    PairFilter filter() const;

    QComboBox *shiftCombo;
    QComboBox *PositionCombo;
};

} // namespace ombrivel
