#pragma once

#include "setup/StaffingLevels.h"
#include "widgets/ItemFilterBox.h"

class QComboBox;

namespace ombrivel {

/// The two drop-down lists that narrow a staffing window to one shift or one position. Its layout adopts
/// them.
struct PairFilterBoxes
{
    /// Chooses "All" in both, without a signal.
    void fill(Database &db);
    /// Each chosen item by key.
    PairFilter filter() const;

    ItemFilterBox shifts{"shiftCombo", ItemKind::Shift};
    ItemFilterBox positions{"PositionCombo", ItemKind::Position};
    QComboBox *const shiftCombo = shifts.combo();
    QComboBox *const PositionCombo = positions.combo();
};

} // namespace ombrivel
