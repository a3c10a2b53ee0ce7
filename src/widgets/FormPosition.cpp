#include "widgets/FormPosition.h"

#include "core/Context.h"
#include "widgets/Frame.h"

#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace ombrivel {

namespace {

/// The size that the program gave the window last, and the one of them that the user chose, if any.
constexpr const char *givenSizeProperty = "givenSize";
constexpr const char *chosenSizeProperty = "chosenSize";

} // namespace

Placement placementOf(const QWidget &window)
{
    const WindowState state = window.isMinimized()   ? WindowState::Minimized
                              : window.isMaximized() ? WindowState::Maximized
                                                     : WindowState::Normal;
    Placement placement = Placement::of({window.pos(), window.size()}, state);
    const QVariant given = window.property(givenSizeProperty);
    if (placement.width && given.isValid() && given.toSize() == window.size()) {
        const QSize chosen = window.property(chosenSizeProperty).toSize();
        placement.width = chosen.isValid() ? std::optional(chosen.width() * twipsPerPixel) : std::nullopt;
        placement.height = chosen.isValid() ? std::optional(chosen.height() * twipsPerPixel) : std::nullopt;
    }
    return placement;
}

void chooseSize(QWidget &window, std::optional<QSize> chosen)
{
    window.setProperty(chosenSizeProperty, chosen ? QVariant(*chosen) : QVariant());
}

void sizeGiven(QWidget &window)
{
    window.setProperty(givenSizeProperty, window.size());
}

bool isUsableSize(const QWidget &window, QSize size)
{
    const QSize least = window.minimumSizeHint();
    return size.width() >= least.width() && size.height() >= least.height();
}

bool RestoreFormPosition(Frame &frame, QWidget &window, Border border, const QString &name)
{
    Context &context = frame.context();
    const std::optional<Placement> stored =
        readPlacement(context.db, name.isEmpty() ? window.objectName() : name);
    if (!stored)
        return false;

    // A size kept from a larger scale, or from before the window had more to show, is no longer the user's.
    Placement usable = *stored;
    std::optional<QSize> storedSize;
    if (usable.width && usable.height) {
        storedSize = QSize(*usable.width, *usable.height) / twipsPerPixel;
        if (!isUsableSize(window, *storedSize)) {
            usable.width.reset();
            usable.height.reset();
            storedSize.reset();
        }
    }
    const QWidget &main = *frame.widget();
    const QSize screen = main.screen()->size();
    const Placement placement = fitted(usable, {main.size() * twipsPerPixel, screen.height() * twipsPerPixel,
                                                context.options.gi_MainState == int(WindowState::Maximized)});
    window.move(placement.x ? *placement.x / twipsPerPixel : window.x(),
                placement.y ? *placement.y / twipsPerPixel : window.y());
    if (border == Border::Sizable) {
        const QSize size(placement.width.value_or(0) / twipsPerPixel,
                         placement.height.value_or(0) / twipsPerPixel);
        window.resize(size.boundedTo(screen).expandedTo(window.minimumSizeHint()));
        chooseSize(window, storedSize);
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
