#pragma once

#include "mainwindow/ui/MainWindow.h"

/// The handlers of the command table. Each runs at a command's edge, after its row's right has been tested.
namespace ombrivel::commands {

template <Form form>
void showChild(MainWindow &window)
{
    window.showChild(form);
}

/// For a window that makes no sense without an open schedule.
template <Form form>
void showScheduleChild(MainWindow &window)
{
    if (window.context().requireOpenSchedule())
        window.showChild(form);
}

template <Form form>
void showModal(MainWindow &window)
{
    window.showModal(form);
}

void mnuFExit_Click(MainWindow &window);
void mnurefresh_Click(MainWindow &window);
void refreshFromToolbar(MainWindow &window);
void mnutoolbar_Click(MainWindow &window);
void mnuQuickBar_Click(MainWindow &window);
void mnuResetForm_Click(MainWindow &window);
void mnuTile_Click(MainWindow &window);
void mnuCascade_Click(MainWindow &window);
void mnuombrivelhelp_Click(MainWindow &window);
void mnuhalvenorwebsite_Click(MainWindow &window);

} // namespace ombrivel::commands
