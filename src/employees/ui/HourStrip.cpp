#include "employees/ui/HourStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ombrivel {

namespace {

constexpr QColor availableColor(0, 255, 0);
constexpr QColor unavailableColor(255, 0, 0);
constexpr double cornerRadius = 3;
constexpr double crossReach = 3.5;

} // namespace

void drawHourCell(QPainter &painter, const QRect &cell, Paint paint)
{
    const QColor color = paint == Paint::Available ? availableColor : unavailableColor;
    const QRectF face = QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker(150));
    painter.setBrush(color);
    painter.drawRoundedRect(face, cornerRadius, cornerRadius);
    if (paint == Paint::Unavailable) {
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (const QPointF arm : {QPointF(crossReach, crossReach), QPointF(crossReach, -crossReach)})
            painter.drawLine(face.center() - arm, face.center() + arm);
    }
}

HourStrip::HourStrip(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void HourStrip::setHours(UnavailableHours hours)
{
    m_hours = hours;
    update();
}

void HourStrip::paintWholeDay()
{
    paintRange(m_hours, 0, hoursPerDay - 1);
}

QSize HourStrip::minimumSizeHint() const
{
    return {hoursPerDay * fontMetrics().horizontalAdvance("12 "), 2 * fontMetrics().height()};
}

void HourStrip::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    for (int hour = 0; hour < hoursPerDay; ++hour)
        drawHourCell(painter, cellOf(hour), m_hours[hour] ? Paint::Unavailable : Paint::Available);
    if (hasFocus()) {
        painter.setPen(QPen(palette().brush(QPalette::Active, QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(cellOf(m_currentHour)).adjusted(1, 1, -1, -1), cornerRadius,
                                cornerRadius);
    }
}

void HourStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drag = Drag{hourAt(*event), m_hours};
    m_currentHour = m_drag->firstHour;
    mouseMoveEvent(event);
}

void HourStrip::mouseMoveEvent(QMouseEvent *event)
{
    // Starting from the hours as they were lets the range shrink again.
    if (m_drag)
        paintRange(m_drag->before, m_drag->firstHour, hourAt(*event));
}

void HourStrip::mouseReleaseEvent(QMouseEvent *event)
{
    mouseMoveEvent(event);
    m_drag.reset();
}

void HourStrip::keyPressEvent(QKeyEvent *event)
{
    int hour = m_currentHour;
    switch (event->key()) {
    case Qt::Key_Left:
        hour = std::max(hour - 1, 0);
        break;
    case Qt::Key_Right:
        hour = std::min(hour + 1, hoursPerDay - 1);
        break;
    case Qt::Key_Home:
        hour = 0;
        break;
    case Qt::Key_End:
        hour = hoursPerDay - 1;
        break;
    case Qt::Key_Space:
        m_drag.reset();
        paintRange(m_hours, hour, hour);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
        m_drag.reset();
        m_currentHour = hour;
        update();
        return;
    }
    // Shift paints as a drag does, from the hour where it began.
    if (!m_drag)
        m_drag = Drag{m_currentHour, m_hours};
    m_currentHour = hour;
    paintRange(m_drag->before, m_drag->firstHour, hour);
}

void HourStrip::focusOutEvent(QFocusEvent *event)
{
    m_drag.reset();
    QWidget::focusOutEvent(event);
}

QRect HourStrip::cellOf(int hour) const
{
    const auto leftOf = [this](int each) { return each * width() / hoursPerDay; };
    return {leftOf(hour), 0, leftOf(hour + 1) - leftOf(hour), height()};
}

int HourStrip::hourAt(const QMouseEvent &event) const
{
    return std::clamp(int(event.position().x() * hoursPerDay / width()), 0, hoursPerDay - 1);
}

void HourStrip::paintRange(UnavailableHours hours, int oneEnd, int otherEnd)
{
    for (int hour = std::min(oneEnd, otherEnd); hour <= std::max(oneEnd, otherEnd); ++hour)
        hours[hour] = m_paint == Paint::Unavailable;
    setHours(hours);
    emit painted();
}

} // namespace ombrivel
