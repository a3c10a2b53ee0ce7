#include "widgets/TableModel.h"

#include "platform/TextOrder.h"
#include "widgets/Look.h"

#include <QBrush>
#include <QFont>

#include <algorithm>
#include <numeric>

namespace ombrivel {

namespace {

/// A grey thin enough to shade a light row and a dark one alike.
constexpr QColor totalShade(128, 128, 128, 48);

const TableCell &cellOf(const TableRow &row, int column)
{
    static const TableCell empty;
    return size_t(column) < row.cells.size() ? row.cells[column] : empty;
}

bool sortsBefore(const TableCell &left, const TableCell &right)
{
    if (left.sortKey || right.sortKey)
        return left.sortKey < right.sortKey;
    return compareText(left.text, right.text) < 0;
}

QFont bold()
{
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

TableCell::TableCell(QString text)
    : text(std::move(text))
{}

TableCell::TableCell(const char *text)
    : text(text)
{}

TableCell::TableCell(QString text, double sortKey)
    : text(std::move(text))
    , sortKey(sortKey)
{}

TableCell::TableCell(QString text, QDate sortKey)
    : TableCell(std::move(text), double(sortKey.toJulianDay()))
{}

TableCell::TableCell(QIcon picture, QString text)
    : text(std::move(text))
    , picture(std::move(picture))
{}

TableCell TableCell::colored(QString text, const QColor &background)
{
    TableCell cell(std::move(text));
    cell.background = background;
    return cell;
}

void TableModel::setColumns(std::vector<TableColumn> columns)
{
    beginResetModel();
    m_columns = std::move(columns);
    m_rows.clear();
    m_hasTotal = false;
    restoreGivenOrder();
    endResetModel();
}

void TableModel::setRows(std::vector<TableRow> rows, std::optional<TableRow> total)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_hasTotal = total.has_value();
    if (total)
        m_rows.push_back(std::move(*total));
    restoreGivenOrder();
    endResetModel();
}

void TableModel::setText(int row, int column, const QString &text)
{
    m_rows.at(m_order.at(row)).cells.at(column).text = text;
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
}

void TableModel::setPicture(int row, int column, const QIcon &picture, int meaning)
{
    TableCell &changed = m_rows.at(m_order.at(row)).cells.at(column);
    changed.picture = picture;
    changed.meaning = meaning;
    emit dataChanged(index(row, column), index(row, column), {Qt::DecorationRole, meaningRole});
}

const TableCell &TableModel::cell(int row, int column) const
{
    return cellOf(this->row(row), column);
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const TableCell &shown = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return shown.text;
    case Qt::TextAlignmentRole:
        return alignment(index.column());
    case Qt::DecorationRole:
        return shown.picture.isNull() ? QVariant() : shown.picture;
    case meaningRole:
        return shown.meaning;
    case Qt::FontRole:
        return isTotal(index.row()) ? bold() : QVariant();
    case Qt::BackgroundRole:
        if (shown.background.isValid())
            return QBrush(shown.background);
        return isTotal(index.row()) ? QBrush(totalShade) : QVariant();
    case Qt::ForegroundRole:
        return shown.background.isValid() ? QBrush(readableOn(shown.background)) : QVariant();
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].heading;
    return role == Qt::TextAlignmentRole ? alignment(section) : QVariant();
}

void TableModel::sort(int column, Qt::SortOrder order)
{
    beginResetModel();
    restoreGivenOrder();
    std::stable_sort(m_order.begin(), m_order.end() - (m_hasTotal ? 1 : 0), [&](size_t left, size_t right) {
        if (order == Qt::DescendingOrder)
            std::swap(left, right);
        return sortsBefore(cellOf(m_rows[left], column), cellOf(m_rows[right], column));
    });
    endResetModel();
}

void TableModel::restoreGivenOrder()
{
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), 0);
}

QVariant TableModel::alignment(int column) const
{
    return (m_columns[column].alignment | Qt::AlignVCenter).toInt();
}

} // namespace ombrivel
