#include "widgets/Dialog.h"

#include "core/OpenSchedule.h"
#include "platform/ui/SystemDesktop.h"
#include "widgets/Controls.h"
#include "widgets/FormPosition.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>

namespace ombrivel {

namespace {

/// A dialog learns of its default button only when that is made the default from within it.
void adoptDefaultButton(const QDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->isDefault()) {
            button->setDefault(false);
            button->setDefault(true);
        }
    }
}

} // namespace

Dialog::Dialog(Frame &frame, const QString &name, const QString &caption)
    : QDialog(topmostWindow())
    , FrameClient(frame)
{
    setObjectName(name);
    setWindowTitle(caption);
}

bool Dialog::run()
{
    if (!load())
        return false;
    adoptDefaultButton(*this);
    place();

    const ScopedCursor normalPointer(Qt::ArrowCursor, ScopedCursor::OnlyWhileOverridden);
    const bool accepted = exec() == Accepted;
    frame().attempt([this] { unload(); });
    if (m_keepsPlacement)
        frame().attempt([this] { SaveFormPosition(frame(), *this); });
    return accepted;
}

void Dialog::done(int result)
{
    bool closes = result != Rejected;
    if (!closes)
        frame().attempt([&] { closes = mayReject(); });
    if (closes)
        QDialog::done(result);
}

QPushButton *Dialog::button(const QString &name, const QString &caption, std::function<void()> command)
{
    return FrameClient::button(name, caption, [this, command = std::move(command)] {
        try {
            // The start's dialogs come before the file is open.
            if (readsOpenSchedule() && db().isOpen())
                lookUpOpenSchedule(context());
            command();
        } catch (const ScheduleVanished &) {
            scheduleVanished();
            throw;
        }
    });
}

QPushButton *Dialog::defaultButton(const QString &name, const QString &caption, std::function<void()> command)
{
    QPushButton *made = button(name, caption, std::move(command));
    // It gets its parent from the layout: one given here would put it first in the tab order.
    made->setDefault(true);
    return made;
}

QPushButton *Dialog::cancelButton(const QString &name, const QString &caption)
{
    return FrameClient::button(name, caption, [this] { reject(); });
}

void Dialog::place()
{
    // A size set by the constructor is a starting size, which grows when the font needs it.
    ensurePolished();
    if (layout())
        layout()->activate();
    const QWidget *main = frame().widget();
    QScreen &screen = *main->screen();
    scrollWithin(screen.availableGeometry().size() - (main->frameGeometry().size() - main->size()));
    QSize wanted = testAttribute(Qt::WA_Resized) ? size().expandedTo(minimumSizeHint()) : sizeHint();
    if (hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), heightForWidth(wanted.width())));
    resize(wanted);

    const QPoint centre =
        main->isVisible() ? main->frameGeometry().center() : screen.availableGeometry().center();
    if (!testAttribute(Qt::WA_Moved))
        move(centre - rect().center());
    if (m_keepsPlacement)
        RestoreFormPosition(frame(), *this, Border::Fixed);
    fitIntoScreen(*this, screen, main);
}

void Dialog::scrollWithin(QSize room)
{
    QLayout *controls = layout();
    const QSize least = minimumSizeHint();
    if (!controls || (least.width() <= room.width() && least.height() <= room.height()))
        return;
    // The pane takes the layout, and with it the controls, from the dialog.
    auto *pane = new QWidget;
    pane->setLayout(controls);
    auto *scroller = named<QScrollArea>("scrolledcontrols");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(pane);
    setLayout(layouts::withoutMargins(layouts::column({scroller})));
    // The dialog's least size is still that of the controls until its new layout says otherwise.
    layout()->activate();
}

} // namespace ombrivel
