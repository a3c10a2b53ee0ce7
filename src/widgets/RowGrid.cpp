#include "widgets/RowGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

namespace ombrivel {

namespace {

constexpr int rowPadding = 8;
constexpr int cellPadding = 4;
constexpr int rowsInSizeHint = 8;
/// A long table is measured by so many rows, spread evenly, and by its last.
constexpr int measuredRows = 200;
/// No single long text pushes the other columns out of view.
constexpr int widestCellInCharacters = 36;

/// The blank row that an empty list keeps in its place holds nothing that could be chosen.
bool isLoneBlankRow(const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    if (model->rowCount() != 1)
        return false;
    for (int column = 0; column < model->columnCount(); ++column)
        if (!model->index(0, column).data().toString().isEmpty())
            return false;
    return true;
}

/// Gives the texts some air, and draws no focus frame around one cell of the selected row, nor the
/// selection on a lone blank row.
class PaddedCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (isLoneBlankRow(index)) {
            // Covers the selection that the view has drawn across the row.
            painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        cell.state &= ~QStyle::State_HasFocus;
        const QStyle *style = cell.widget->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);

        cell.rect.adjust(cellPadding, 0, -cellPadding, 0);
        cell.backgroundBrush = Qt::NoBrush;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * cellPadding, 0);
    }
};

/// Indents the headings as the cells are.
class PaddedHeadings : public QHeaderView
{
public:
    explicit PaddedHeadings(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int column) const override
    {
        QHeaderView::initStyleOptionForIndex(option, column);
        option->text = ' ' + option->text + ' ';
    }

    QSize sectionSizeFromContents(int column) const override
    {
        return QHeaderView::sectionSizeFromContents(column) + QSize(2 * cellPadding, cellPadding);
    }
};

int sum(const std::vector<int> &widths)
{
    return std::reduce(widths.begin(), widths.end());
}

} // namespace

RowGrid::RowGrid(std::vector<TableColumn> columns, QWidget *parent)
    : QTableView(parent)
    , m_table(new TableModel(this))
{
    setHorizontalHeader(new PaddedHeadings(this));
    setModel(m_table);
    setItemDelegate(new PaddedCells(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { m_resizedByUser |= !m_fitting; });
    setColumns(std::move(columns));
}

void RowGrid::setColumns(std::vector<TableColumn> columns)
{
    m_table->setColumns(std::move(columns));
    m_resizedByUser = false;
    measure();
    updateGeometry();
}

void RowGrid::setRows(std::vector<TableRow> rows, std::optional<TableRow> total)
{
    m_table->setRows(std::move(rows), std::move(total));
    measure();
    if (rowCount() > 0)
        setCurrentRow(0);
    else
        emit currentRowChanged(noRow);
}

void RowGrid::showRows(std::vector<TableRow> rows, Selection selection)
{
    const bool keep = selection == Selection::Kept && rowCount() > 0;
    const int selected = keep ? currentRow() : noRow;
    const qint64 selectedKey = selected == noRow ? 0 : key(selected);
    const QString selectedText = selected == noRow ? QString() : text(selected, 0);
    setRows(std::move(rows));
    if (!keep)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        if (key(row) == selectedKey && text(row, 0) == selectedText) {
            setCurrentRow(row);
            return;
        }
    }
    // Another row in its place would be acted on as if the user had chosen it.
    selectionModel()->clear();
}

std::optional<qint64> RowGrid::currentKey() const
{
    return currentRow() == noRow ? std::nullopt : std::optional(key(currentRow()));
}

void RowGrid::setCurrentRow(int row)
{
    if (rowCount() == 0)
        return;
    const QModelIndex index = m_table->index(std::clamp(row, 0, rowCount() - 1), 0);
    setCurrentIndex(index);
    scrollTo(index);
}

bool RowGrid::setCurrentKey(qint64 key)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (this->key(row) == key) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}

QSize RowGrid::sizeHint() const
{
    const QSize contents(sum(m_wantedWidths) + verticalScrollBar()->sizeHint().width(),
                         horizontalHeader()->sizeHint().height()
                             + rowsInSizeHint * verticalHeader()->defaultSectionSize());
    return contents + 2 * QSize(frameWidth(), frameWidth());
}

void RowGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measure();
}

void RowGrid::resizeEvent(QResizeEvent *event)
{
    fitColumns();
    QTableView::resizeEvent(event);
}

void RowGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        setCurrentRow(0);
        break;
    case Qt::Key_End:
        setCurrentRow(rowCount() - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        if (currentRow() != noRow)
            emit returnPressed();
        break;
    default:
        QTableView::keyPressEvent(event);
    }
}

void RowGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current.row() != previous.row())
        emit currentRowChanged(current.row());
}

// The highlight always shows the row on which a command would act: no click or key takes it away.
QItemSelectionModel::SelectionFlags RowGrid::selectionCommand(const QModelIndex &index, const QEvent *) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void RowGrid::measure()
{
    const int lineHeight = fontMetrics().height();
    setIconSize({lineHeight, lineHeight});
    verticalHeader()->setDefaultSectionSize(lineHeight + rowPadding);

    m_leastWidths.clear();
    m_wantedWidths.clear();
    for (int column = 0; column < m_table->columnCount(); ++column) {
        const int least = std::max(horizontalHeader()->sectionSizeHint(column), widthOfCells(column));
        m_leastWidths.push_back(least);
        m_wantedWidths.push_back(std::max(least, m_table->columns()[column].width));
    }
    fitColumns();
}

int RowGrid::widthOfCells(int column) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto widthOf = [&](int row) {
        return itemDelegate()->sizeHint(option, m_table->index(row, column)).width();
    };
    int widest = rowCount() > 0 ? widthOf(rowCount() - 1) : 0;
    for (int row = 0; row < rowCount(); row += 1 + rowCount() / measuredRows)
        widest = std::max(widest, widthOf(row));
    return std::min(widest, widestCellInCharacters * fontMetrics().averageCharWidth());
}

void RowGrid::fitColumns()
{
    if (m_resizedByUser)
        return;
    // Spare room is shared by width; missing room is taken from what each column has above its least.
    const QScopedValueRollback fitting(m_fitting, true);
    int difference = std::max(viewport()->width(), sum(m_leastWidths)) - sum(m_wantedWidths);
    const bool shrinks = difference < 0;
    int shares = sum(m_wantedWidths) - (shrinks ? sum(m_leastWidths) : 0);
    for (size_t column = 0; column < m_wantedWidths.size(); ++column) {
        const int share = m_wantedWidths[column] - (shrinks ? m_leastWidths[column] : 0);
        const int change = share > 0 ? difference * share / shares : 0;
        setColumnWidth(int(column), m_wantedWidths[column] + change);
        difference -= change;
        shares -= share;
    }
}

} // namespace ombrivel
