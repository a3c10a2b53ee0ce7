#pragma once

#include "widgets/TableModel.h"

#include <QTableView>

namespace ombrivel {

/// A read-only table in which one whole row is selected. Rows and columns count from 0, without the headings.
///
/// The columns share the view's width in proportion until the user drags one of them. Tab leaves the table,
/// and Enter passes on to the window after `returnPressed`. For the mouse use `clicked` and `doubleClicked`.
class RowGrid : public QTableView
{
    Q_OBJECT

public:
    static constexpr int noRow = -1;

    /// Which row new rows select.
    enum class Selection {
        First,
        /// The row that was selected, known by its key and its first cell, and none when it is gone. A table
        /// that had no rows selects the first.
        Kept,
    };

    explicit RowGrid(std::vector<TableColumn> columns = {}, QWidget *parent = nullptr);

    /// Removes all rows too.
    void setColumns(std::vector<TableColumn> columns);
    /// Shows the rows in the given order, with `total` set off below them, and selects the first.
    virtual void setRows(std::vector<TableRow> rows, std::optional<TableRow> total = {});
    /// Shows the rows as `setRows` does, and then selects as asked.
    void showRows(std::vector<TableRow> rows, Selection selection);
    void clear() { setRows({}); }

    /// The total counts as a row.
    int rowCount() const { return m_table->rowCount(); }
    QString text(int row, int column) const { return m_table->cell(row, column).text; }
    qint64 key(int row) const { return m_table->row(row).key; }

    /// `noRow` in an empty table.
    int currentRow() const { return currentIndex().row(); }
    std::optional<qint64> currentKey() const;
    /// Selects the row, or the nearest one that exists, and scrolls to it.
    void setCurrentRow(int row);
    /// Selects the first row with that key; false when there is none.
    bool setCurrentKey(qint64 key);

    QSize sizeHint() const override;

signals:
    /// Another row was selected, or the rows are new; `noRow` when there are none.
    void currentRowChanged(int row);
    /// Enter was pressed on a row.
    void returnPressed();

protected:
    TableModel &table() const { return *m_table; }

    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    void measure();
    int widthOfCells(int column) const;
    void fitColumns();

    TableModel *m_table;
    std::vector<int> m_wantedWidths;
    std::vector<int> m_leastWidths;
    bool m_fitting = false;
    bool m_resizedByUser = false;
};

} // namespace ombrivel
