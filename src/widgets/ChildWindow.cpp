#include "widgets/ChildWindow.h"

#include <QKeyEvent>

namespace ombrivel {

ChildWindow::ChildWindow(Frame &frame, Form form, const QString &caption, Abilities abilities)
    : FrameClient(frame)
    , m_form(form)
    , m_abilities(abilities)
{
    setObjectName(formName(form));
    setWindowTitle(caption);
}

void ChildWindow::closeWindow()
{
    // The parent is the border that the frame has put around this window.
    if (parentWidget())
        parentWidget()->close();
}

QPushButton *ChildWindow::closeButton(const QString &name, const QString &caption)
{
    return button(name, caption, [this] { closeWindow(); });
}

void ChildWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_closesOnEscape && event->matches(QKeySequence::Cancel))
        closeWindow();
    else
        QWidget::keyPressEvent(event);
}

} // namespace ombrivel
