#pragma once

#include "widgets/Form.h"

#include <QMdiArea>

#include <memory>

namespace ombrivel {

class ChildWindow;
class Frame;

/// The frame's client area. It holds the child windows, keeps their placement, and tells each when it becomes
/// active, ceases to be, and closes.
class ChildArea : public QMdiArea
{
    Q_OBJECT

public:
    explicit ChildArea(Frame &frame);
    ~ChildArea() override;

    /// Loads, places and shows a window. Null when it refuses to load.
    ChildWindow *add(std::unique_ptr<ChildWindow> window);
    void bringForward(ChildWindow *window);
    void closeAll();

    ChildWindow *find(Form form) const;
    ChildWindow *active() const { return m_active; }
    /// In the order in which they were opened.
    QList<ChildWindow *> windows() const { return m_windows; }

    /// Arranges the windows that are not minimised in strips of the full width.
    void tileInStrips();
    void resetActiveWindow();

signals:
    void activeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(ChildWindow *window, QSize designedSize);
    /// Makes the window no larger than the view, and moves it wholly into it.
    void fitIntoView(QMdiSubWindow &border, QSize size);
    void switchTo(ChildWindow *window);
    void retire(ChildWindow *window);

    Frame &m_frame;
    QList<ChildWindow *> m_windows;
    ChildWindow *m_active = nullptr;
    bool m_closingAll = false;
};

} // namespace ombrivel
