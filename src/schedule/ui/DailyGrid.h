#pragma once

#include "core/Entry.h"
#include "core/Workplace.h"
#include "widgets/RowGrid.h"

namespace ombrivel {

struct Context;

/// The entries of one day, a row each. The selection is always one block of whole rows, and is empty only
/// while the grid is. Of all keys, only Up and Down move it.
class DailyGrid : public RowGrid
{
    Q_OBJECT

public:
    explicit DailyGrid(const Context &context);

    /// Selects the first row.
    void showEntries(std::vector<Entry> entries, PositionColors colors);
    /// Appends a row and selects it.
    void addgridrow(const Entry &entry);
    /// Rewrites and selects the entry's row, if it has one.
    void updategridrow(const Entry &entry);
    /// Selects the row that moves up into their place, or else the last.
    void removeSelectedRows();

    /// A copy, from top to bottom.
    std::vector<Entry> selectedEntries() const;
    bool showsEmployee(qint64 personid) const;

    /// Shows that what is being dragged may be dropped here.
    void setDropHighlighted(bool highlighted);

signals:
    void deletePressed();
    /// `entriesMeant` counts the selected rows, and is 0 when the pointer is on none of them.
    void popUpRequested(const QPoint &globalPosition, int entriesMeant);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    TableRow rowFor(const Entry &entry) const;
    void fillRows();
    void setgridrow(int row);
    QItemSelectionRange selectedBlock() const;

    const Context &m_context;
    std::vector<Entry> m_entries;
    PositionColors m_colors;
    bool m_dropHighlighted = false;
};

} // namespace ombrivel
