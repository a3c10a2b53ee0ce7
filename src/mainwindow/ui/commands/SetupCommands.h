#pragma once

#include "mainwindow/ui/MainWindow.h"
#include "setup/ui/SettingsWindow.h"

namespace ombrivel::commands {

template <ItemKind kind>
void showSettings(MainWindow &window)
{
    if (auto *settings = dynamic_cast<SettingsWindow *>(window.showChild(Form::settings)))
        settings->showList(kind);
}

} // namespace ombrivel::commands
