#include "schedule/ui/DailyGrid.h"

#include "core/Context.h"
#include "platform/DateFormat.h"
#include "schedule/DeleteEntries.h"
#include "widgets/Look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace ombrivel {

namespace {

constexpr QColor nameBackground(255, 255, 192);
constexpr int dropOutlineWidth = 3;

std::vector<TableColumn> dailyColumns()
{
    return {{"Name", 170},  {"Position", 115}, {"Start Time", 93}, {"End Time", 93},
            {"Shift", 105}, {"Section", 105},  {"Note", 220}};
}

} // namespace

DailyGrid::DailyGrid(const Context &context)
    : RowGrid(dailyColumns())
    , m_context(context)
{
    setSelectionMode(ContiguousSelection);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        emit popUpRequested(horizontalHeader()->mapToGlobal(position), 0);
    });
}

void DailyGrid::showEntries(std::vector<Entry> entries, PositionColors colors)
{
    m_entries = std::move(entries);
    m_colors = std::move(colors);
    fillRows();
    setgridrow(0);
}

void DailyGrid::addgridrow(const Entry &entry)
{
    m_entries.push_back(entry);
    fillRows();
    setgridrow(rowCount() - 1);
}

void DailyGrid::updategridrow(const Entry &entry)
{
    const auto shown = std::ranges::find(m_entries, entry.schedid, &Entry::schedid);
    if (shown == m_entries.end())
        return;
    *shown = entry;
    fillRows();
    setgridrow(int(shown - m_entries.begin()));
}

void DailyGrid::removeSelectedRows()
{
    const QItemSelectionRange block = selectedBlock();
    if (!block.isValid())
        return;
    const int first = block.top();
    m_entries.erase(m_entries.begin() + first, m_entries.begin() + first + block.height());
    fillRows();
    setgridrow(first);
}

std::vector<Entry> DailyGrid::selectedEntries() const
{
    const QItemSelectionRange block = selectedBlock();
    if (!block.isValid())
        return {};
    return {m_entries.begin() + block.top(), m_entries.begin() + block.bottom() + 1};
}

bool DailyGrid::showsEmployee(qint64 personid) const
{
    return std::ranges::find(m_entries, personid, &Entry::personid) != m_entries.end();
}

void DailyGrid::setDropHighlighted(bool highlighted)
{
    if (std::exchange(m_dropHighlighted, highlighted) != highlighted)
        viewport()->update();
}

void DailyGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        setgridrow(currentRow() - 1);
        break;
    case Qt::Key_Down:
        setgridrow(currentRow() + 1);
        break;
    case Qt::Key_Delete:
        emit deletePressed();
        break;
    default:
        event->ignore();
    }
}

void DailyGrid::contextMenuEvent(QContextMenuEvent *event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = byKey ? currentIndex() : indexAt(event->pos());
    if (index.isValid() && !selectionModel()->isSelected(index))
        setgridrow(index.row());
    emit popUpRequested(event->globalPos(), index.isValid() ? selectedBlock().height() : 0);
}

void DailyGrid::paintEvent(QPaintEvent *event)
{
    RowGrid::paintEvent(event);
    if (!m_dropHighlighted)
        return;
    QPainter painter(viewport());
    // Half of the pen's width falls outside the viewport.
    painter.setPen(QPen(palette().brush(QPalette::Active, QPalette::Highlight), 2 * dropOutlineWidth));
    painter.drawRect(viewport()->rect());
}

QItemSelectionModel::SelectionFlags DailyGrid::selectionCommand(const QModelIndex &index,
                                                                const QEvent *event) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    // The user's clicks and keys select as in any table, so that a block of entries can be chosen; a row that
    // the program chooses replaces the selection.
    return event ? QTableView::selectionCommand(index, event) // NOLINT(bugprone-parent-virtual-call)
                 : RowGrid::selectionCommand(index, event);
}

TableRow DailyGrid::rowFor(const Entry &entry) const
{
    const QString &timeFormat = m_context.options.gs_ReportTimeFormat;
    const QColor positionColor =
        entry.position.isEmpty() ? QColor() : toColor(m_colors.GetPositionColor(entry.position));
    return {{TableCell::colored(displayName(m_context, entry), nameBackground),
             TableCell::colored(entry.position, positionColor), formatDateTime(entry.strttime, timeFormat),
             formatDateTime(entry.endtime, timeFormat), entry.shift, entry.section, entry.comment},
            entry.schedid};
}

// The cells are not measured, so the columns stand still as the days go by.
void DailyGrid::fillRows()
{
    std::vector<TableRow> rows;
    rows.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        rows.push_back(rowFor(entry));
    table().setRows(std::move(rows), {});
}

void DailyGrid::setgridrow(int row)
{
    // The scroll bar has to know of new rows before it can go to one.
    executeDelayedItemsLayout();
    setCurrentRow(row);
}

QItemSelectionRange DailyGrid::selectedBlock() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return {};
    const auto [first, last] = std::ranges::minmax(rows, {}, &QModelIndex::row);
    return {first, last};
}

} // namespace ombrivel
