#pragma once

namespace ombrivel {

class MainWindow;

namespace commands {

void mnuAutoSched_Click(MainWindow &window);
void mnuAutoRebuildSchedule_Click(MainWindow &window);
void mnucopyschedule1_Click(MainWindow &window);

} // namespace commands

} // namespace ombrivel
