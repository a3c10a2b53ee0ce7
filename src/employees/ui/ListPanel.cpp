#include "employees/ui/ListPanel.h"

#include "core/Rights.h"
#include "widgets/Layouts.h"

#include <QPushButton>

namespace ombrivel {

QGroupBox *listPanel(const QString &name, const QString &title, RowGrid *grid,
                     std::initializer_list<QPushButton *> buttons, const Rights &rights)
{
    using namespace layouts;
    QHBoxLayout *buttonRow = row({});
    for (QPushButton *button : buttons) {
        button->setEnabled(rights.allows(Right::Employee));
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch();
    return group(name, title, column({grow(grid), buttonRow}));
}

} // namespace ombrivel
