#pragma once

#include "core/Placement.h"

class QWidget;

namespace ombrivel {

class Frame;

enum class Border { Fixed, Sizable };

/// Where the window is now.
Placement placementOf(const QWidget &window);

/// Puts a window where it was last closed; false when it never was. `name` defaults to its object name.
bool RestoreFormPosition(Frame &frame, QWidget &window, Border border, const QString &name = {});

/// Stores the window's placement, unless the run is to save nothing any more.
void SaveFormPosition(Frame &frame, const QWidget &window, const QString &name = {});

} // namespace ombrivel
