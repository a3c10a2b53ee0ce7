#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QIcon>

#include <optional>
#include <vector>

namespace ombrivel {

struct TableColumn
{
    QString heading;
    int width = 0; ///< In pixels: a starting width, which grows when the heading or the cells need it.
    Qt::AlignmentFlag alignment = Qt::AlignLeft;
};

struct TableCell
{
    TableCell() = default;
    TableCell(QString text);
    TableCell(const char *text);
    /// A cell that sorts by the number or the day that it stands for.
    TableCell(QString text, double sortKey);
    TableCell(QString text, QDate sortKey);
    /// A cell with a picture before its text. Share one `QIcon` between the rows, so that it is drawn once.
    TableCell(QIcon picture, QString text);

    /// A cell painted in a colour, with a text that stays readable on it.
    static TableCell colored(QString text, const QColor &background);

    QString text;
    /// Cells without a key sort by their text, letter case aside, and before those that have one.
    std::optional<double> sortKey;
    QIcon picture;
    int meaning = 0; ///< What the picture stands for, in its owner's numbers.
    QColor background;
};

struct TableRow
{
    std::vector<TableCell> cells; ///< Missing cells at the end are empty.
    qint64 key = 0;               ///< Says which record the row shows.
};

/// Read-only rows of text, held in memory, with an optional total that is always the last row.
class TableModel : public QAbstractTableModel
{
public:
    static constexpr int meaningRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<TableColumn> &columns() const { return m_columns; }
    /// Removes all rows too.
    void setColumns(std::vector<TableColumn> columns);
    void setRows(std::vector<TableRow> rows, std::optional<TableRow> total);
    void setText(int row, int column, const QString &text);
    void setPicture(int row, int column, const QIcon &picture, int meaning);

    /// By their places as now sorted.
    const TableRow &row(int row) const { return m_rows.at(m_order.at(row)); }
    const TableCell &cell(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Rows that compare equal stand in the order in which they were given.
    void sort(int column, Qt::SortOrder order) override;

private:
    void restoreGivenOrder();
    bool isTotal(int row) const { return m_hasTotal && row == rowCount() - 1; }
    QVariant alignment(int column) const;

    std::vector<TableColumn> m_columns;
    std::vector<TableRow> m_rows;
    std::vector<size_t> m_order; ///< For each place, the index of its row.
    bool m_hasTotal = false;
};

} // namespace ombrivel
