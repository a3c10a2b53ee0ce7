#pragma once

#include "schedule/WeekOverview.h"

#include <QTableView>

#include <functional>

namespace ombrivel {

class TableModel;
class TopAlignedCells;

/// The table of the week view: name, hours and seven days, with rows as high as their entries need.
class WeekGrid : public QTableView
{
public:
    WeekGrid();

    void showWeek(DateRange week, const std::vector<WeekOverviewRow> &rows);

    /// Wide enough for all seven days.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int widthOf(const QString &text) const;
    int leastHoursWidth() const;
    int leastDayWidth() const;
    void fitColumns();
    /// Resizes rows or columns, and updates the table once afterwards.
    void resizeQuietly(const std::function<void()> &resize);

    TableModel *m_table;
    TopAlignedCells *m_cells;
};

} // namespace ombrivel
