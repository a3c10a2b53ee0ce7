#include "widgets/MessageBoxPrompter.h"

#include "platform/ui/SystemDesktop.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QMessageBox>

namespace ombrivel {

namespace {

QMessageBox::Icon boxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

/// The last one is also the answer to Esc.
QList<QMessageBox::StandardButton> boxButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case Buttons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case Buttons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case Buttons::Ok:
        break;
    }
    return {QMessageBox::Ok};
}

Answer answerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

/// A short message makes a box so narrow that the window's frame cuts its title.
void makeRoomForTitle(QMessageBox &box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // The frame's icon and buttons share the title bar.
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
}

} // namespace

Answer MessageBoxPrompter::show(const Message &message)
{
    const QList<QMessageBox::StandardButton> buttons = boxButtons(message.buttons);
    QMessageBox box(boxIcon(message.icon), message.title, {}, QMessageBox::NoButton, topmostWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    for (const QMessageBox::StandardButton button : buttons)
        box.addButton(button);
    box.setDefaultButton(buttons.value(message.secondButtonIsDefault ? 1 : 0, buttons.first()));
    box.setEscapeButton(buttons.last());
    makeRoomForTitle(box);

    const ScopedCursor normalPointer(Qt::ArrowCursor, ScopedCursor::OnlyWhileOverridden);
    box.exec();
    return answerFor(box.clickedButton() ? box.standardButton(box.clickedButton()) : buttons.last());
}

} // namespace ombrivel
