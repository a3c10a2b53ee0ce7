#include "mainwindow/ui/commands/ToolCommands.h"

#include "mainwindow/ui/MainWindow.h"

namespace ombrivel::commands {

void mnuAutoSched_Click(MainWindow &window)
{
    window.showModal(Form::FirstAutoAddMsg);
    window.showModal(Form::AutoSched);
}

void mnuAutoRebuildSchedule_Click(MainWindow &window)
{
    window.showModal(Form::FirstAutoRebuildMsg);
    window.showModal(Form::AutoRebuildSched);
}

void mnucopyschedule1_Click(MainWindow &window)
{
    window.showModal(Form::CopyNew);
    window.refreshAfterEntriesChanged();
}

} // namespace ombrivel::commands
