#pragma once

#include "setup/StaffingLevels.h"
#include "widgets/RowGrid.h"

class QLineEdit;

namespace ombrivel {

/// The levels of one weekday, with the box `numreq` lying over the selected row's number. A typed number is
/// pending until the row is left, the grid is scrolled or Enter is pressed. Each row keeps the keys of its
/// shift and position, which the number is stored under, while it shows the names as they were read.
class LevelsGrid : public RowGrid
{
public:
    /// `store` answers whether the level was stored, and does not throw.
    explicit LevelsGrid(std::function<bool(const Level &)> store);

    /// Drops a pending number. Without levels there is one blank row, which takes no input.
    void setLevels(const std::vector<Level> &levels);

    /// An emptied box counts as 0. A number that cannot be stored gives way to the former one.
    void storePending();
    void dropPending() { m_editedRow = noRow; }

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void fillBox();
    void placeBox();

    std::function<bool(const Level &)> m_store;
    std::vector<Level> m_levels; ///< Of the rows, as they were read.
    QLineEdit *m_box;
    int m_editedRow = noRow;
    int m_loads = 0; ///< How often rows have been set, so that a number shown lands on its own row.
};

} // namespace ombrivel
