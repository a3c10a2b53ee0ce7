#include "employees/ui/LeavePage.h"

#include "employees/ui/LeaveDialog.h"
#include "employees/ui/ListPanel.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace ombrivel {

LeavePage::LeavePage(Frame &frame, Host host, const EmployeeLists &lists)
    : FrameClient(frame)
    , m_host(host)
    , m_lists(lists)
    , m_grid(named<RowGrid>("leavegrid"))
{
    using namespace layouts;
    m_grid->setColumns({{"Date"}, {"Type of Leave"}});
    const bool editor = host == Host::Editor;
    const auto panel = [this](std::initializer_list<QPushButton *> buttons) {
        return grow(listPanel("Frame1", "Requested Leave", m_grid, buttons, context().rights));
    };
    QPushButton *add = button("addleavebutton", "Add...", [this] { addLeave(); });
    QPushButton *remove = button("deleteleavebutton", editor ? "Del" : "Delete", [this] { deleteLeave(); });
    QPushButton *removeAll =
        button("deleteallbutton", editor ? "Del All" : "Delete All", [this] { deleteAllLeave(); });

    if (editor) {
        QLabel *note =
            paragraph("Label29", "Note: Leave is shown here for 1 year prior to and 1 year after the "
                                 "current date. Use the Report Leave List to view all leave.");
        setLayout(column({note, panel({add, remove, removeAll})}));
    } else {
        QPushButton *edit = button("editleavebutton", "Edit...",
                                   [this] { prompter().show({"Edit employee leave is not available."}); });
        setLayout(column({panel({add, edit, remove, removeAll})}));
    }
}

void LeavePage::loadleavelist(RowGrid::Selection selection)
{
    try {
        m_runs = m_lists.leave();
    } catch (const ReadFailure &) {
        m_runs.clear();
        prompter().warn(m_host == Host::Editor ? "Error loading employee leave grid. [Edit Staff]"
                                               : "Error loading employee leave grid. [Edit StaffNew]");
    }
    std::vector<TableRow> rows;
    rows.reserve(m_runs.size());
    for (const LeaveRun &run : m_runs)
        rows.push_back({{run.dateText(), run.typeofleave}, m_lists.personid()});
    m_grid->showRows(std::move(rows), selection);
}

void LeavePage::addLeave()
{
    LeaveDialog(frame(), m_lists).run();
    loadleavelist();
}

void LeavePage::deleteLeave()
{
    if (m_grid->currentRow() != RowGrid::noRow)
        m_lists.deleteleavedays(m_runs.at(m_grid->currentRow()).days);
    loadleavelist();
}

void LeavePage::deleteAllLeave()
{
    m_lists.deleteAllLeave();
    loadleavelist();
}

} // namespace ombrivel
