#pragma once

#include "widgets/Form.h"

#include <memory>

namespace ombrivel {

class ChildWindow;
class Dialog;
class MainWindow;

// The one place that knows the class of every window.

std::unique_ptr<ChildWindow> makeChild(MainWindow &window, Form form);
std::unique_ptr<Dialog> makeDialog(MainWindow &window, Form form);

} // namespace ombrivel
