#pragma once

#include "widgets/Form.h"

class QMdiSubWindow;
class QWidget;

namespace ombrivel {

struct Options;

/// Gives a child window its default size and position, if it has one.
void ResetFormSize(QMdiSubWindow &border, Form form);

/// Makes the main window nearly as large as the screen.
void ResetFormSize(QWidget &mainWindow);

/// Shows the main window in the size and state of the last exit, in the middle of the screen.
void showAsLastTime(QWidget &mainWindow, const Options &options);

} // namespace ombrivel
