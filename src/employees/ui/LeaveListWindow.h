#pragma once

#include "widgets/ChildWindow.h"

#include <vector>

class QComboBox;
class QLabel;

namespace ombrivel {

class ListView;
class PeriodBox;
struct TableRow;

/// Lists the leave of one employee or of all active ones over a period, a line for each run of days.
class LeaveListWindow : public ChildWindow
{
public:
    explicit LeaveListWindow(Frame &frame);

    bool load() override;
    void refresh() override { BuildLeaveList(); }
    void print(const PrintTarget &target) override;
    void preview() override;

private:
    void BuildLeaveList();
    void showRows(std::vector<TableRow> rows);
    QString periodTitle() const;

    QComboBox *m_employee;
    PeriodBox *m_period;
    QLabel *m_title;
    ListView *m_list;
};

} // namespace ombrivel
