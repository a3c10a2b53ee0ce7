#include "schedule/ui/WeekGrid.h"

#include "platform/DateFormat.h"
#include "widgets/TableModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ombrivel {

namespace {

constexpr int nameColumn = 0;
constexpr int hoursColumn = 1;
constexpr int wideColumnCount = 1 + daysPerWeek;
constexpr int linesPerEntry = 2;
constexpr int cellPadding = 14;
constexpr int rowPadding = 6;
constexpr QColor nameBackground(255, 255, 192);

class TopAlignedCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
        // A long shift name must not push its times out of the cell.
        option->features.setFlag(QStyleOptionViewItem::WrapText, index.column() == nameColumn);
    }
};

std::vector<TableColumn> columnsOf(DateRange week)
{
    std::vector<TableColumn> columns = {{"Name"}, {"Hrs"}};
    for (int offset = 0; offset < daysPerWeek; ++offset)
        columns.push_back({formatDate(week.first.addDays(offset), u"ddd mmm, dd")});
    return columns;
}

TableRow cellsOf(const WeekOverviewRow &row)
{
    TableRow shown{{TableCell::colored(row.name, nameBackground), row.hours}, row.personid};
    for (const QStringList &entries : row.days)
        shown.cells.emplace_back(entries.join('\n'));
    return shown;
}

/// A row has room for one entry, and for one more wherever a day holds another.
int heightInEntries(const WeekOverviewRow &row)
{
    int height = 1;
    for (const QStringList &entries : row.days)
        height += std::max(0, int(entries.size()) - 1);
    return height;
}

} // namespace

WeekGrid::WeekGrid()
    : m_table(new TableModel(this))
{
    setModel(m_table);
    setItemDelegate(new TopAlignedCells(this));
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void WeekGrid::showWeek(DateRange week, const std::vector<WeekOverviewRow> &rows)
{
    std::vector<TableRow> shown;
    shown.reserve(rows.size());
    for (const WeekOverviewRow &row : rows)
        shown.push_back(cellsOf(row));
    m_table->setColumns(columnsOf(week));
    m_table->setRows(std::move(shown), std::nullopt);

    const int entryHeight = linesPerEntry * fontMetrics().lineSpacing();
    for (int row = 0; row < m_table->rowCount(); ++row)
        setRowHeight(row, heightInEntries(rows[row]) * entryHeight + rowPadding);
    fitColumns();
}

QSize WeekGrid::sizeHint() const
{
    const int edges = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {wideColumnCount * leastDayWidth() + leastHoursWidth() + edges, QTableView::sizeHint().height()};
}

void WeekGrid::resizeEvent(QResizeEvent *event)
{
    fitColumns();
    QTableView::resizeEvent(event);
}

int WeekGrid::widthOf(const QString &text) const
{
    return fontMetrics().horizontalAdvance(text) + cellPadding;
}

// Hours are not rounded, so a third of one is shown up to an ellipsis.
int WeekGrid::leastHoursWidth() const
{
    return widthOf("00.00…");
}

int WeekGrid::leastDayWidth() const
{
    return widthOf("00:00 AM-00:00 AM");
}

void WeekGrid::fitColumns()
{
    const int width = std::max(leastDayWidth(), (viewport()->width() - leastHoursWidth()) / wideColumnCount);
    const int hoursWidth = std::max(leastHoursWidth(), viewport()->width() - wideColumnCount * width);
    for (int column = 0; column < m_table->columnCount(); ++column)
        setColumnWidth(column, column == hoursColumn ? hoursWidth : width);
}

} // namespace ombrivel
