#pragma once

#include "core/Week.h"

#include <QFrame>

class QLabel;

namespace ombrivel {

/// A month's page on which the user picks a day, or a run of days by dragging or with Shift.
/// The arrow keys, Page Up and Page Down move the date. The setters emit nothing. The user picks only days
/// that can be stored.
class RangeCalendar : public QFrame
{
    Q_OBJECT

public:
    /// `today` is ringed, and selected at first. Weeks begin on Sunday, and only one day can be selected.
    explicit RangeCalendar(QDate today, QWidget *parent = nullptr);

    /// 1 = Sunday to 7 = Saturday.
    void setFirstDayOfWeek(int weekday);
    /// From now on the user selects up to so many days. A longer selection shrinks to the date.
    void selectUpTo(int days);
    /// From now on the user selects whole weeks. The date's week is selected, and the date stays.
    void selectWholeWeeks();

    /// A day of the selection: its first, unless `selectWholeWeeks` has widened it since.
    QDate date() const { return m_date; }
    /// Selects the day and turns to its month.
    void setDate(QDate day);

    DateRange selection() const { return m_selection; }
    /// Cuts a range that is too long at its end, and turns the page unless all of it shows already.
    void setSelection(DateRange days);

    /// Where the day is drawn; empty when it is not on the page.
    QRect dayRect(QDate day) const;

signals:
    /// The user has picked a day or a run of days, also while still dragging.
    void selectionEdited();
    /// The mouse button was released after picking.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *turnButton(const QString &name, const QString &caption, const QString &tip, int months);
    void showMonth(QDate day);
    DateRange weekAround(QDate day) const;
    DateRange page() const;
    /// Row 0 holds the weekdays' names.
    QRect cellRect(int row, int column) const;
    /// The day nearest to the point.
    QDate dayAt(QPoint point) const;
    void pick(QDate day, bool extending);
    void paintSelection(QPainter &painter) const;
    void paintDay(QPainter &painter, QDate day) const;

    QLabel *m_title;
    QWidget *m_days; ///< Only holds the room in which the days are painted.
    QDate m_today;
    QDate m_month; ///< The first day of the month on the page.
    QDate m_date;
    QDate m_anchor; ///< Where the user's selection began,
    QDate m_cursor; ///< and where it has got to.
    DateRange m_selection;
    int m_firstWeekday = 1;
    int m_mostDays = 1;
    bool m_wholeWeeks = false;
    bool m_dragging = false;
};

} // namespace ombrivel
