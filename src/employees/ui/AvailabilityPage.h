#pragma once

#include "employees/ui/HourStrip.h"

#include <QWidget>

#include <array>

namespace ombrivel {

/// The tab on which the hours of the week are painted available or unavailable.
class AvailabilityPage : public QWidget
{
    Q_OBJECT

public:
    explicit AvailabilityPage(QWidget *parent = nullptr);

    WeekAvailability availability() const;
    void setAvailability(const WeekAvailability &week);

signals:
    void painted();

private:
    QLayout *weekGrid();
    QLayout *paintChoice(const QString &name, const QString &caption, Paint paint);

    std::array<HourStrip *, daysPerWeek> m_days{};
};

} // namespace ombrivel
