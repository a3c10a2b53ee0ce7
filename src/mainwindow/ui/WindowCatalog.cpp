#include "mainwindow/ui/WindowCatalog.h"

#include "mainwindow/ui/MainWindow.h"
#include "widgets/ChildWindow.h"
#include "widgets/Dialog.h"

namespace ombrivel {

std::unique_ptr<ChildWindow> makeChild([[maybe_unused]] MainWindow &window, Form form)
{
    switch (form) {
    default:
        return nullptr;
    }
}

std::unique_ptr<Dialog> makeDialog([[maybe_unused]] MainWindow &window, Form form)
{
    switch (form) {
    default:
        return nullptr;
    }
}

} // namespace ombrivel
