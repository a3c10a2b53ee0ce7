#include "schedule/ui/EmployeeList.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "platform/TextOrder.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace ombrivel {

namespace {

enum Column { NameColumn, PositionColumn };

constexpr int nameWidth = 160;
constexpr int positionWidth = 95;
constexpr QSize dragPictureSize(32, 32);

const QString sortByName = QStringLiteral("lname");
const QString sortByPosition = QStringLiteral("primpos");

bool positionSortsBefore(const Person &left, const Person &right)
{
    const int order = compareText(left.primpos, right.primpos);
    return order != 0 ? order < 0 : left.personid < right.personid;
}

} // namespace

EmployeeList::EmployeeList(Context &context, const QWidget &dropTarget)
    : MarkedEmployees(nameWidth, positionWidth)
    , m_context(context)
    , m_dropTarget(dropTarget)
{
    QHeaderView *header = horizontalHeader();
    header->setSectionResizeMode(PositionColumn, QHeaderView::Fixed);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        m_context.session.gs_EmployeeListSort = column == NameColumn ? sortByName : sortByPosition;
        emit sortChosen();
    });
    connect(this, &RowGrid::currentRowChanged, this, &EmployeeList::pick);
}

EmployeeList::~EmployeeList()
{
    if (m_dragging)
        QGuiApplication::restoreOverrideCursor();
}

void EmployeeList::load()
{
    const bool byName = m_context.session.gs_EmployeeListSort == sortByName;
    horizontalHeader()->setSortIndicator(byName ? NameColumn : PositionColumn, Qt::AscendingOrder);
    std::vector<Person> employees = readPersons(m_context.db, Staff::Active);
    if (!byName)
        std::ranges::sort(employees, positionSortsBefore);

    const QScopedValueRollback loading(m_loading, true);
    const qint64 pickedBefore = currentKey().value_or(m_context.session.gi_CurrentPersonId);
    setEmployees(m_context.options, employees);
    setCurrentKey(pickedBefore);
}

qint64 EmployeeList::highlighted() const
{
    return currentKey().value_or(unassignedId);
}

KnownEmployee EmployeeList::highlightedEmployee() const
{
    const int row = currentRow();
    return {highlighted(), row == noRow ? QString() : text(row, 0)};
}

void EmployeeList::mousePressEvent(QMouseEvent *event)
{
    endDrag();
    const int row = indexAt(event->pos()).row();
    if (row == noRow)
        return;
    if (event->button() == Qt::LeftButton)
        m_pressedAt = event->pos();
    if (row == currentRow())
        pick();
    MarkedEmployees::mousePressEvent(event);
}

// The base class would move the highlight along with the pointer, away from the employee being dragged.
void EmployeeList::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressedAt || !event->buttons().testFlag(Qt::LeftButton)) {
        endDrag();
        return;
    }
    if (!m_dragging && (event->pos() - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
        beginDrag();
    if (m_dragging)
        emit draggedOverTarget(isOverTarget(*event));
}

void EmployeeList::mouseReleaseEvent(QMouseEvent *event)
{
    const bool dropped = m_pressedAt && isOverTarget(*event);
    endDrag();
    MarkedEmployees::mouseReleaseEvent(event);
    if (dropped)
        emit droppedOnTarget();
}

void EmployeeList::keyPressEvent(QKeyEvent *event)
{
    if (!m_dragging)
        MarkedEmployees::keyPressEvent(event);
    else if (event->matches(QKeySequence::Cancel))
        endDrag();
}

void EmployeeList::focusOutEvent(QFocusEvent *event)
{
    endDrag();
    MarkedEmployees::focusOutEvent(event);
}

void EmployeeList::contextMenuEvent(QContextMenuEvent *event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    const int row = byKey ? currentRow() : indexAt(event->pos()).row();
    if (row == noRow)
        return;
    setCurrentRow(row);
    emit popUpRequested(event->globalPos());
}

void EmployeeList::pick()
{
    if (m_loading)
        return;
    m_context.session.gi_CurrentPersonId = highlighted();
    emit picked();
}

void EmployeeList::beginDrag()
{
    m_dragging = true;
    QGuiApplication::setOverrideCursor(QCursor(icon("datebook").pixmap(dragPictureSize, devicePixelRatio())));
}

void EmployeeList::endDrag()
{
    m_pressedAt.reset();
    if (!std::exchange(m_dragging, false))
        return;
    QGuiApplication::restoreOverrideCursor();
    emit draggedOverTarget(false);
}

// Another child window may cover a part of the target.
bool EmployeeList::isOverTarget(const QMouseEvent &event) const
{
    return m_dropTarget.isAncestorOf(window()->childAt(viewport()->mapTo(window(), event.pos())));
}

} // namespace ombrivel
