#pragma once

#include "widgets/Dialog.h"

#include <QDate>

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace ombrivel {

/// Lets the user pick a date from a month's page.
class CalendarDialog : public Dialog
{
public:
    /// It starts on today when `start` is no date.
    CalendarDialog(Frame &frame, QDate start);

    QDate date() const { return gdt_CalendarDate; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *stepButton(const QString &name, const QString &caption, const QString &tip, int months);
    QLayout *makeDayButtons();
    /// The day that the first day button stands for, whether or not it belongs to the month.
    QDate firstButtonDay() const;
    void select(QDate day);

    QDate gdt_CalendarDate;
    QLabel *m_dateLabel;
    QButtonGroup *m_dayButtons;
};

/// Opens the calendar on the date in the box, as `read` takes it (`parseDate` unless given), and writes the
/// chosen one back as a short date. False when the user cancelled.
bool pickDateInto(Frame &frame, QLineEdit *box, const std::function<QDate(QStringView)> &read = {});

} // namespace ombrivel
