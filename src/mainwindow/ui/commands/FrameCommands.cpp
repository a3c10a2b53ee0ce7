#include "mainwindow/ui/commands/FrameCommands.h"

#include "core/Version.h"
#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/DefaultGeometry.h"
#include "platform/Folders.h"
#include "platform/ui/Desktop.h"

namespace ombrivel::commands {

void mnuFExit_Click(MainWindow &window)
{
    window.close();
}

void mnurefresh_Click(MainWindow &window)
{
    window.mnurefresh_Click();
}

void refreshFromToolbar(MainWindow &window)
{
    if (window.IsFormLoaded(Form::dailyflexgrid))
        window.mnurefresh_Click();
}

void mnutoolbar_Click(MainWindow &window)
{
    window.toggleToolbar();
}

void mnuQuickBar_Click(MainWindow &window)
{
    window.toggleQuickBar();
}

void mnuResetForm_Click(MainWindow &window)
{
    if (window.activeChild())
        window.childArea().resetActiveWindow();
    else
        ResetFormSize(window);
}

void mnuTile_Click(MainWindow &window)
{
    window.childArea().tileInStrips();
}

void mnuCascade_Click(MainWindow &window)
{
    window.childArea().cascadeSubWindows();
}

void mnuombrivelhelp_Click(MainWindow &window)
{
    window.desktop().open(
        QUrl::fromLocalFile(GetSpecialFolder(SpecialFolder::Program) + "help/ombrivel.html"));
}

void mnuhalvenorwebsite_Click(MainWindow &window)
{
    window.desktop().open(QUrl::fromUserInput(makerAddress()));
}

} // namespace ombrivel::commands
