#include "widgets/ListView.h"

#include <QHeaderView>

namespace ombrivel {

ListView::ListView(std::vector<TableColumn> columns, QWidget *parent)
    : RowGrid({}, parent)
{
    QHeaderView *headings = horizontalHeader();
    headings->setSectionsClickable(true);
    headings->setSortIndicatorShown(true);
    // Only now, so that the headings are measured with room for the mark.
    setColumns(std::move(columns));
    headings->setSortIndicator(0, Qt::AscendingOrder);

    // A table view would select the pressed column.
    disconnect(headings, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(headings, &QHeaderView::sectionEntered, this, nullptr);
    connect(headings, &QHeaderView::sectionClicked, this, &ListView::sortAsMarked);
}

void ListView::setRows(std::vector<TableRow> rows, std::optional<TableRow> total)
{
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    RowGrid::setRows(std::move(rows), std::move(total));
}

int ListView::sortColumn() const
{
    const int column = horizontalHeader()->sortIndicatorSection() + 1;
    return horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder ? column : -column;
}

void ListView::sortBy(int signedColumn)
{
    horizontalHeader()->setSortIndicator(std::abs(signedColumn) - 1,
                                         signedColumn < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    sortAsMarked();
}

void ListView::sortAsMarked()
{
    table().sort(horizontalHeader()->sortIndicatorSection(), horizontalHeader()->sortIndicatorOrder());
    setCurrentRow(0);
}

} // namespace ombrivel
