#pragma once

#include "employees/EmployeeLists.h"
#include "employees/ui/Host.h"
#include "widgets/FrameClient.h"
#include "widgets/RowGrid.h"

#include <QWidget>

namespace ombrivel {

/// The tab with an employee's requested leave, a line for each run of days.
class LeavePage : public QWidget, private FrameClient
{
public:
    /// The page follows whichever employee `lists` stands for at the time.
    LeavePage(Frame &frame, Host host, const EmployeeLists &lists);

    /// A tab that is shown again keeps the row that the user had selected.
    void loadleavelist(RowGrid::Selection selection = RowGrid::Selection::First);

private:
    void addLeave();
    void deleteLeave();
    void deleteAllLeave();

    Host m_host;
    const EmployeeLists &m_lists;
    RowGrid *m_grid;
    std::vector<LeaveRun> m_runs; ///< One for each row of the grid.
};

} // namespace ombrivel
