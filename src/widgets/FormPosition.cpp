#include "widgets/FormPosition.h"

#include "core/Context.h"
#include "widgets/Frame.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ombrivel {

Placement placementOf(const QWidget &window)
{
    const WindowState state = window.isMinimized()   ? WindowState::Minimized
                              : window.isMaximized() ? WindowState::Maximized
                                                     : WindowState::Normal;
    return Placement::of({window.pos(), window.size()}, state);
}

bool RestoreFormPosition(Frame &frame, QWidget &window, Border border, const QString &name)
{
    Context &context = frame.context();
    const std::optional<Placement> stored =
        readPlacement(context.db, name.isEmpty() ? window.objectName() : name);
    if (!stored)
        return false;

    const QWidget &main = *frame.widget();
    const QSize screen = main.screen()->size();
    const Placement placement =
        fitted(*stored, {main.size() * twipsPerPixel, screen.height() * twipsPerPixel,
                         context.options.gi_MainState == int(WindowState::Maximized)});
    window.move(placement.x ? *placement.x / twipsPerPixel : window.x(),
                placement.y ? *placement.y / twipsPerPixel : window.y());
    if (border == Border::Sizable) {
        const QSize size(placement.width.value_or(0) / twipsPerPixel,
                         placement.height.value_or(0) / twipsPerPixel);
        window.resize(size.boundedTo(screen).expandedTo(window.minimumSizeHint()));
        if (placement.state == WindowState::Maximized)
            window.setWindowState(Qt::WindowMaximized);
    }
    return true;
}

namespace {

/// The window manager's border, once it has given the window one.
QMargins borderOf(const QWidget &window)
{
    const QRect outline = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outline.left(), inner.top() - outline.top(), outline.right() - inner.right(),
            outline.bottom() - inner.bottom()};
}

} // namespace

void fitInto(QWidget &window, const QRect &room, QMargins border)
{
    if (!window.isMaximized())
        window.resize(
            window.size().boundedTo(room.size().shrunkBy(border)).expandedTo(window.minimumSizeHint()));

    const QSize outer = window.size().grownBy(border);
    const QPoint last(std::max(room.left(), room.left() + room.width() - outer.width()),
                      std::max(room.top(), room.top() + room.height() - outer.height()));
    window.move(std::clamp(window.x(), room.left(), last.x()), std::clamp(window.y(), room.top(), last.y()));
}

void fitIntoScreen(QWidget &window, const QScreen &screen, const QWidget *shown)
{
    const bool borrows = !window.isVisible() && shown && shown->isVisible();
    fitInto(window, screen.availableGeometry(), borderOf(borrows ? *shown : window));
}

void SaveFormPosition(Frame &frame, const QWidget &window, const QString &name)
{
    Context &context = frame.context();
    if (!context.session.gb_Quitting)
        writePlacement(context.db, context.prompter, name.isEmpty() ? window.objectName() : name,
                       placementOf(window));
}

} // namespace ombrivel
