#include "employees/ui/HourStrip.h"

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
    const auto leftOf = [this](int hour) { return hour * width() / hoursPerDay; };
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        drawHourCell(painter, {leftOf(hour), 0, leftOf(hour + 1) - leftOf(hour), height()},
                     m_hours[hour] ? Paint::Unavailable : Paint::Available);
    }
}

void HourStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drag = Drag{hourAt(*event), m_hours};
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
