#include "mainwindow/ui/ChildArea.h"

#include "mainwindow/ui/DefaultGeometry.h"
#include "widgets/ChildWindow.h"
#include "widgets/FormPosition.h"
#include "widgets/Look.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QScopedValueRollback>

#include <algorithm>

namespace ombrivel {

namespace {

QMdiSubWindow *borderOf(const ChildWindow *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

ChildWindow *contentsOf(const QMdiSubWindow *border)
{
    return border ? qobject_cast<ChildWindow *>(border->widget()) : nullptr;
}

} // namespace

ChildArea::ChildArea(Frame &frame)
    : m_frame(frame)
{
    setBackground(palette().color(QPalette::Window).darker(115));
    // A window that needs more room than a small frame has can be scrolled into view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Qt reports no active window while a dialog or another program has the focus. To us it stays the same.
    connect(this, &QMdiArea::subWindowActivated, this, [this](const QMdiSubWindow *border) {
        if (ChildWindow *window = contentsOf(border); m_windows.contains(window) && !m_closingAll)
            switchTo(window);
    });
}

ChildArea::~ChildArea()
{
    disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
}

ChildWindow *ChildArea::add(std::unique_ptr<ChildWindow> window)
{
    const QSize designedSize = window->testAttribute(Qt::WA_Resized) ? window->size() : QSize();
    if (!window->load())
        return nullptr;

    ChildWindow *added = window.release();
    // A window that chooses its title-bar buttons passes the choice on to its border.
    const Qt::WindowFlags hints = added->windowFlags() & ~Qt::WindowType_Mask;
    addSubWindow(added, hints.testFlag(Qt::CustomizeWindowHint) ? hints : Qt::WindowFlags())
        ->setWindowIcon(icon("ombrivel"));
    m_windows.append(added);
    place(added, designedSize);
    // Qt raises the window that it deactivates before it raises the one that it activates, and a raise paints
    // all of a window again: a new window starts beneath the active one, whose raise then changes nothing.
    if (QMdiSubWindow *active = currentSubWindow(); active && active != borderOf(added))
        borderOf(added)->stackUnder(active);
    added->show();
    bringForward(added);
    return added;
}

void ChildArea::place(ChildWindow *window, QSize designedSize)
{
    QMdiSubWindow *border = borderOf(window);
    border->ensurePolished();
    const QSize size =
        designedSize.isValid() ? designedSize.grownBy(border->contentsMargins()) : border->sizeHint();
    // Qt has chosen the spot before the window had this size.
    fitIntoView(*border, size);
    chooseSize(*border, size);

    m_frame.attempt([&] {
        if (!RestoreFormPosition(m_frame, *border, Border::Sizable, window->objectName()))
            ResetFormSize(*border, window->form());
    });
    // A place kept from a larger frame, or one with fewer bars, would hide the window's lower edge.
    if (!border->isMaximized())
        fitIntoView(*border, border->size());
    sizeGiven(*border);
}

void ChildArea::fitIntoView(QMdiSubWindow &border, QSize size)
{
    border.resize(size);
    fitInto(border, viewport()->rect());
}

void ChildArea::bringForward(ChildWindow *window)
{
    QMdiSubWindow *border = borderOf(window);
    if (border->isMinimized())
        border->showNormal();
    border->show();
    setActiveSubWindow(border);
    if (m_windows.contains(window))
        switchTo(window);
}

void ChildArea::closeAll()
{
    const QScopedValueRollback closing(m_closingAll, true);
    for (ChildWindow *window : windows())
        window->closeWindow();
}

ChildWindow *ChildArea::find(Form form) const
{
    const auto found = std::ranges::find(m_windows, form, &ChildWindow::form);
    return found == m_windows.end() ? nullptr : *found;
}

void ChildArea::tileInStrips()
{
    QList<QMdiSubWindow *> borders;
    for (const ChildWindow *window : std::as_const(m_windows)) {
        if (!borderOf(window)->isMinimized())
            borders.append(borderOf(window));
    }
    for (int index = 0; index < borders.size(); ++index) {
        const int height = viewport()->height() / int(borders.size());
        borders[index]->showNormal();
        borders[index]->setGeometry(0, index * height, viewport()->width(), height);
    }
}

void ChildArea::resetActiveWindow()
{
    if (m_active) {
        ResetFormSize(*borderOf(m_active), m_active->form());
        sizeGiven(*borderOf(m_active));
    }
}

bool ChildArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        if (ChildWindow *window = contentsOf(qobject_cast<QMdiSubWindow *>(watched));
            m_windows.contains(window))
            retire(window);
    }
    return QMdiArea::eventFilter(watched, event);
}

void ChildArea::switchTo(ChildWindow *window)
{
    if (window == m_active)
        return;
    if (ChildWindow *previous = std::exchange(m_active, window))
        m_frame.attempt([previous] { previous->deactivated(); });
    emit activeChanged();
    if (window)
        m_frame.attempt([window] { window->activated(); });
}

void ChildArea::retire(ChildWindow *window)
{
    const bool wasActive = window == m_active;
    m_windows.removeOne(window);
    if (wasActive)
        switchTo(nullptr);

    m_frame.attempt([window] { window->unload(); });
    m_frame.attempt([&] { SaveFormPosition(m_frame, *borderOf(window), window->objectName()); });

    if (!wasActive || m_closingAll)
        return;
    const QList<QMdiSubWindow *> history = subWindowList(ActivationHistoryOrder);
    const auto latest = std::find_if(history.crbegin(), history.crend(), [this](QMdiSubWindow *border) {
        return m_windows.contains(contentsOf(border));
    });
    if (latest != history.crend()) {
        setActiveSubWindow(*latest);
        switchTo(contentsOf(*latest));
    }
}

} // namespace ombrivel
