#include "schedule/ui/WeekGrid.h"

#include "platform/DateFormat.h"
#include "widgets/TableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace ombrivel {

namespace {

constexpr int nameColumn = 0;
constexpr int hoursColumn = 1;
constexpr int wideColumnCount = 1 + daysPerWeek;
constexpr int linesPerEntry = 2;
constexpr int cellPadding = 14;
constexpr int rowPadding = 6;
constexpr QColor nameBackground(255, 255, 192);

} // namespace

/// Draws the cells as the style does, at the top. A week shows a few distinct entries on hundreds of cells,
/// so each text of a day is laid out once for its width and then only drawn; the layouts are forgotten with
/// the rows and the widths that they were made for.
class TopAlignedCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void forgetLayouts() { m_layouts.clear(); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget *view = cell.widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        // The names wrap, and the focus frame is drawn over the text: both are left to the style.
        const bool drawsText = index.column() > hoursColumn && !cell.state.testFlag(QStyle::State_HasFocus);
        const QRect area = drawsText ? textArea(cell, style) : QRect();
        const QTextLayout *text = drawsText ? layoutOf(cell, area) : nullptr;
        if (!text) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QPalette::ColorGroup group =
            cell.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !cell.state.testFlag(QStyle::State_Active))
            group = QPalette::Inactive;
        const QColor ink = cell.palette.color(
            group, cell.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);

        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setPen(ink);
        text->draw(painter, area.topLeft());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
        // A long shift name must not push its times out of the cell.
        option->features.setFlag(QStyleOptionViewItem::WrapText, index.column() == nameColumn);
    }

private:
    struct Laid
    {
        std::optional<QFont> font;         ///< Empty until the text has been laid out.
        std::unique_ptr<QTextLayout> text; ///< Null when a line does not fit, and the style cuts it short.
    };

    /// Where the style writes a cell's text, inside its margins. That place does not depend on the text,
    /// which is left out so that it is not measured.
    static QRect textArea(QStyleOptionViewItem cell, const QStyle *style)
    {
        cell.text.clear();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        return style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget)
            .adjusted(margin, 0, -margin, 0);
    }

    /// The text laid out as the style lays it out in `area`, when all of it fits.
    const QTextLayout *layoutOf(const QStyleOptionViewItem &cell, QRect area) const
    {
        if (cell.text.isEmpty() || cell.direction != Qt::LeftToRight)
            return nullptr;
        Laid &laid = m_layouts[{cell.text, qint64(area.width()) << 32 | area.height()}];
        if (laid.font == cell.font)
            return laid.text.get();

        laid.font = cell.font;
        auto text =
            std::make_unique<QTextLayout>(QString(cell.text).replace('\n', QChar::LineSeparator), cell.font);
        QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
        wrapping.setWrapMode(QTextOption::ManualWrap);
        wrapping.setTextDirection(cell.direction);
        text->setTextOption(wrapping);
        text->setCacheEnabled(true);
        qreal height = 0;
        bool fits = true;
        text->beginLayout();
        for (QTextLine line = text->createLine(); line.isValid(); line = text->createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
            fits &= line.naturalTextWidth() <= area.width();
        }
        text->endLayout();
        laid.text = fits && height <= area.height() ? std::move(text) : nullptr;
        return laid.text.get();
    }

    /// By the text and the width and height of the room for it.
    mutable std::map<std::pair<QString, qint64>, Laid> m_layouts;
};

namespace {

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
    , m_cells(new TopAlignedCells(this))
{
    setModel(m_table);
    setItemDelegate(m_cells);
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
    m_cells->forgetLayouts();
    m_table->setColumns(columnsOf(week));
    // The rows come as high as one entry, and only those with more are resized.
    const int entryHeight = linesPerEntry * fontMetrics().lineSpacing();
    verticalHeader()->setDefaultSectionSize(entryHeight + rowPadding);
    m_table->setRows(std::move(shown), std::nullopt);

    resizeQuietly([&] {
        for (int row = 0; row < m_table->rowCount(); ++row) {
            if (const int height = heightInEntries(rows[row]); height > 1)
                setRowHeight(row, height * entryHeight + rowPadding);
        }
        fitColumns();
    });
}

void WeekGrid::resizeQuietly(const std::function<void()> &resize)
{
    // A resized row or column would otherwise repaint the rows once more after they have been painted.
    {
        const QSignalBlocker rows(verticalHeader());
        const QSignalBlocker columns(horizontalHeader());
        resize();
    }
    updateGeometries();
    viewport()->update();
}

QSize WeekGrid::sizeHint() const
{
    const int edges = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {wideColumnCount * leastDayWidth() + leastHoursWidth() + edges, QTableView::sizeHint().height()};
}

void WeekGrid::resizeEvent(QResizeEvent *event)
{
    m_cells->forgetLayouts();
    resizeQuietly([this] { fitColumns(); });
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
