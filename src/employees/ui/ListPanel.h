#pragma once

#include "widgets/RowGrid.h"

#include <QGroupBox>

class QPushButton;

namespace ombrivel {

struct Rights;

/// One of an employee's lists in a frame, with the buttons that change it underneath. They are disabled for
/// a user who may not change employees.
QGroupBox *listPanel(const QString &name, const QString &title, RowGrid *grid,
                     std::initializer_list<QPushButton *> buttons, const Rights &rights);

} // namespace ombrivel
