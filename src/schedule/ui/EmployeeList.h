#pragma once

#include "core/KnownItem.h"
#include "schedule/ui/MarkedEmployees.h"

#include <optional>

namespace ombrivel {

struct Context;

/// The daily window's list of the active employees, whose rows the user drags onto one other widget.
///
/// The list follows the mouse by itself: nothing is offered to other programs and nothing is taken from them.
class EmployeeList : public MarkedEmployees
{
    Q_OBJECT

public:
    EmployeeList(Context &context, const QWidget &dropTarget);
    ~EmployeeList() override;

    /// Reads the employees anew, without marks. The highlight stays with its employee if that is still
    /// listed.
    void load();

    /// The employee on whom the daily window works; `unassignedId` for the first row.
    qint64 highlighted() const;
    /// The same with the name that the row shows.
    KnownEmployee highlightedEmployee() const;

signals:
    /// The user has highlighted a row, or pressed the highlighted one.
    void picked();
    /// A click on a heading has set `gs_EmployeeListSort`.
    void sortChosen();
    void popUpRequested(const QPoint &globalPosition);
    void draggedOverTarget(bool isOver);
    void droppedOnTarget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void pick();
    void beginDrag();
    void endDrag();
    bool isOverTarget(const QMouseEvent &event) const;

    Context &m_context;
    const QWidget &m_dropTarget;
    std::optional<QPoint> m_pressedAt; ///< While the left button is held after a press on a row.
    bool m_dragging = false;
    bool m_loading = false;
};

} // namespace ombrivel
