#pragma once

#include "widgets/ChildWindow.h"

class QLabel;

namespace ombrivel {

class PeriodBox;
class RowGrid;

/// Lists the entries that clash with leave, availability or another entry, as they were at the last refresh.
class CheckConflicts : public ChildWindow
{
public:
    explicit CheckConflicts(Frame &frame);

    bool load() override;
    void refresh() override;
    void print(const PrintTarget &target) override;
    void preview() override;

private:
    /// Returns how many conflicts it has listed.
    qint64 BuildConflictList();
    void InitSchedConflictGrid();

    PeriodBox *m_period;
    QLabel *m_title;
    QLabel *m_count;
    RowGrid *m_grid;
};

} // namespace ombrivel
