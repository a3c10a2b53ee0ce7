#pragma once

#include "widgets/FrameClient.h"

#include <QWidget>

class QDateEdit;
class QToolButton;

namespace ombrivel {

/// The strip on the toolbar with which the user moves the current day.
class DateBar : public QWidget, private FrameClient
{
public:
    explicit DateBar(Frame &frame);

    void showCurrentDay();
    /// The day itself, or the nearest of the days that the bar can show: the current day is always one.
    QDate nearestShown(QDate day) const;
    /// Gives the picker the format that the options name.
    void applyFormat();

private:
    QToolButton *stepButton(const QString &name, const QString &caption, int days, int months = 0);
    void step(int days, int months);

    QDateEdit *m_picker;
};

} // namespace ombrivel
