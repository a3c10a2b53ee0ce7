#pragma once

namespace ombrivel {
class MainWindow;
}

/// The handlers for named schedules, the default schedule, Delete Day and Undo.
namespace ombrivel::commands {

void mnunew_Click(MainWindow &window);
void mnusaveas_Click(MainWindow &window);
void mnudeleteschedule_Click(MainWindow &window);
void mnuEditUndo_Click(MainWindow &window);
void mnudeleteday_Click(MainWindow &window);
void mnusaveasdefault_Click(MainWindow &window);
void mnugetdefaultsched_Click(MainWindow &window);

} // namespace ombrivel::commands
