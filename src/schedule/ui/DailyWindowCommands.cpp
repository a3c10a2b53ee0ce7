// What the user can do in the daily window. DailyWindow.cpp builds it and keeps it up to date.

#include "platform/ui/Desktop.h"
#include "schedule/AddEntry.h"
#include "schedule/DeleteEntries.h"
#include "schedule/ui/DailyGrid.h"
#include "schedule/ui/DailyWindow.h"
#include "schedule/ui/EmployeeList.h"
#include "schedule/ui/EntryDialog.h"
#include "schedule/ui/QuickBar.h"
#include "schedulefiles/Undo.h"

namespace ombrivel {

namespace {

const QString pasteCommand = QStringLiteral("mnudailygridrightclickpaste");

} // namespace

bool DailyWindow::addHighlightedEmployee()
{
    if (!mayAddEntries(context()) || !m_quickBar.checkTimes())
        return false;
    const std::optional<Entry> added =
        addToSchedule(context(), m_employees->highlightedEmployee(), m_quickBar.values());
    if (!added)
        return false;

    desktop().PlaySoundFile("hv_shck.wav");
    m_grid->addgridrow(*added);
    m_grid->setFocus();
    EmplBBListUpdateOne({&*added, 1});
    DisplayLaborCosts();
    return true;
}

// A drop discards the undo snapshot even when the rules refuse it. An entry that is stored does so by itself.
void DailyWindow::dropEmployee()
{
    if (mayAddEntries(context()) && !addHighlightedEmployee())
        ClearUndo(context());
}

void DailyWindow::discardUndoAndEdit()
{
    if (context().rights.allows(Right::Schedule))
        ClearUndo(context());
    Command2_Click();
}

void DailyWindow::editSelectedEntry()
{
    if (!context().require(Right::Schedule))
        return;
    const std::vector<Entry> selected = m_grid->selectedEntries();
    if (selected.size() != 1) {
        prompter().inform(selected.empty() ? "There are no schedule items to edit."
                                           : "Please select a single shedule entry to edit.");
        return;
    }

    const qint64 gl_EditSchedId = selected.front().schedid;
    EntryDialog(frame(), gl_EditSchedId).run();
    if (const std::optional<Entry> edited = readEntry(db(), gl_EditSchedId))
        m_grid->updategridrow(*edited);
    EmplBBListUpdate();
    DisplayLaborCosts();
}

void DailyWindow::deleteSelectedEntries()
{
    m_grid->setFocus();
    std::vector<Entry> selected = m_grid->selectedEntries();
    if (!deleteEntries(context(), selected))
        return;

    m_grid->removeSelectedRows();
    // An employee who has another entry on this day keeps the mark.
    std::erase_if(selected, [this](const Entry &entry) { return m_grid->showsEmployee(entry.personid); });
    EmplBBListUpdateOne(selected);
    DisplayLaborCosts();
}

void DailyWindow::dailyflexgridselectall()
{
    m_grid->selectAll();
}

void DailyWindow::dailyflexgridcopy()
{
    if (copyEntries(context(), m_grid->selectedEntries()))
        frame().setCommandEnabled(pasteCommand, true);
}

void DailyWindow::dailyflexgridcut(CutUndo undo)
{
    if (!cutEntries(context(), m_grid->selectedEntries(), undo))
        return;
    frame().setCommandEnabled(pasteCommand, true);
    refresh();
}

void DailyWindow::dailyflexgridpaste()
{
    if (pasteEntries(context()))
        refresh();
}

void DailyWindow::editEmployee()
{
    if (m_employees->highlighted() == unassignedId)
        return;
    session().gi_CurrentPersonId = m_employees->highlighted();
    frame().showModal(Form::EditStaff);
}

void DailyWindow::editEmployeeAndReload()
{
    editEmployee();
    reloadChangedEmployees();
}

void DailyWindow::openEmployeeByDoubleClick()
{
    if (context().rights.allows(Right::EmployeeView)) {
        editEmployeeAndReload();
    } else {
        prompter().inform("You do not have permissions to view employee information. To view employee data, "
                          "restart Ombrivel and enter the owner password.");
    }
}

void DailyWindow::changeDataLocation()
{
    frame().showModal(Form::SetDataLocation);
}

} // namespace ombrivel
