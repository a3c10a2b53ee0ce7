#pragma once

#include "employees/WeekAvailability.h"

#include <QWidget>

#include <optional>

namespace ombrivel {

enum class Paint { Available, Unavailable };

/// Draws an hour, or a sample of one. An unavailable hour is crossed out as well as red.
void drawHourCell(QPainter &painter, const QRect &cell, Paint paint);

/// The 24 hours of one weekday, which the user paints by clicking or dragging. From the keyboard, the arrows,
/// Home and End move to an hour, Space paints it, and an arrow with Shift paints the hours on the way.
class HourStrip : public QWidget
{
    Q_OBJECT

public:
    explicit HourStrip(QWidget *parent = nullptr);

    UnavailableHours hours() const { return m_hours; }
    void setHours(UnavailableHours hours);
    void setPaint(Paint paint) { m_paint = paint; }
    void paintWholeDay();

    QSize minimumSizeHint() const override;

signals:
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Drag
    {
        int firstHour;
        UnavailableHours before;
    };

    int hourAt(const QMouseEvent &event) const;
    QRect cellOf(int hour) const;
    void paintRange(UnavailableHours hours, int oneEnd, int otherEnd);

    UnavailableHours m_hours;
    Paint m_paint = Paint::Unavailable;
    std::optional<Drag> m_drag;
    int m_currentHour = 0;
};

} // namespace ombrivel
