#include "setup/ui/RepairDialog.h"

#include "core/Calendar.h"
#include "platform/DateFormat.h"
#include "setup/FaultyEntries.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/RowGrid.h"

namespace ombrivel {

namespace {

std::vector<TableColumn> columns()
{
    constexpr int width = 170;
    return {{"Sched ID", width}, {"Start Time", width}, {"End Time", width}, {"Schedule Name", width}};
}

QString textOf(WallTime moment)
{
    return formatDate(moment.date()) + ' ' + formatTime(moment.time(), u"h:nn:ss AM/PM");
}

} // namespace

RepairDialog::RepairDialog(Frame &frame)
    : Dialog(frame, formName(Form::RepairEndtimes), "Repair Schedule Entries")
    , m_grid(named<RowGrid>("Grid1", columns()))
{
    using namespace layouts;

    setLayout(column({grow(m_grid), row({stretch, button("Repair", "Repair", [this] { repair(); }),
                                         cancelButton("Close", "Close")})}));
}

bool RepairDialog::load()
{
    loadrepairgrid();
    return true;
}

void RepairDialog::loadrepairgrid()
{
    std::vector<TableRow> rows;
    try {
        for (const Entry &entry : readFaultyEntries(db()))
            rows.push_back({{QString::number(entry.schedid), textOf(entry.strttime), textOf(entry.endtime),
                             entry.sname}});
    } catch (const ReadFailure &) {
        prompter().warn("Error loading Schedule Entries. [Repair Schedule]");
    }
    if (rows.empty())
        rows.emplace_back();
    m_grid->setRows(std::move(rows));
}

void RepairDialog::repair()
{
    if (repairEndTimes(db()) == 0) {
        // What is left ends on the calendar's last day, which has no next day to move an end to.
        if (readFaultyEntries(db()).empty())
            prompter().inform("No problems found.", "Repair Schedule (EndDates)");
        else
            tellOutsideCalendar(prompter());
    }
    loadrepairgrid();
}

} // namespace ombrivel
