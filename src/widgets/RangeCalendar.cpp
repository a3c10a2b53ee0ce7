#include "widgets/RangeCalendar.h"

#include "core/Calendar.h"
#include "platform/DateFormat.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace ombrivel {

namespace {

constexpr int weeksPerPage = 6;
constexpr int rowsPerPage = weeksPerPage + 1;
constexpr int monthsPerYear = 12;
constexpr qreal cornerRadius = 5;

class DayArea : public QWidget
{
public:
    QSize sizeHint() const override
    {
        const int line = fontMetrics().height();
        return {daysPerWeek * (2 * line + 2), rowsPerPage * (line + 8)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

QColor faded(QColor color, float opacity)
{
    color.setAlphaF(opacity);
    return color;
}

} // namespace

RangeCalendar::RangeCalendar(QDate today, QWidget *parent)
    : QFrame(parent)
    , m_title(heading("monthTitle"))
    , m_days(new DayArea)
    , m_today(today)
{
    using namespace layouts;
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QLayout *contents = column({row({turnButton("previousYear", "«", "Previous Year", -monthsPerYear),
                                     turnButton("previousMonth", "‹", "Previous Month", -1), grow(m_title),
                                     turnButton("nextMonth", "›", "Next Month", 1),
                                     turnButton("nextYear", "»", "Next Year", monthsPerYear)}),
                                grow(m_days)});
    contents->setContentsMargins(4, 4, 4, 4);
    contents->setSpacing(0);
    setLayout(contents);
    setDate(today);
}

void RangeCalendar::setFirstDayOfWeek(int weekday)
{
    m_firstWeekday = std::clamp(weekday, 1, daysPerWeek);
    if (m_wholeWeeks)
        selectWholeWeeks();
    update();
}

void RangeCalendar::selectUpTo(int days)
{
    m_wholeWeeks = false;
    m_mostDays = std::max(days, 1);
    if (m_selection.dayCount() > m_mostDays)
        setSelection(DateRange::oneDay(m_date));
}

void RangeCalendar::selectWholeWeeks()
{
    m_wholeWeeks = true;
    m_mostDays = daysPerWeek;
    m_selection = weekAround(m_date);
    update();
}

void RangeCalendar::setDate(QDate day)
{
    showMonth(day);
    setSelection(DateRange::oneDay(day));
}

void RangeCalendar::setSelection(DateRange days)
{
    if (!days.first.isValid())
        return;
    m_date = m_anchor = days.first;
    m_cursor = std::clamp(days.last, days.first, days.first.addDays(m_mostDays - 1));
    m_selection = m_wholeWeeks ? weekAround(m_date) : DateRange{m_anchor, m_cursor};
    if (!page().contains(m_selection.first) || !page().contains(m_selection.last))
        showMonth(m_date);
    update();
}

QRect RangeCalendar::dayRect(QDate day) const
{
    if (!page().contains(day))
        return {};
    const auto place = int(page().first.daysTo(day));
    return cellRect(1 + place / daysPerWeek, place % daysPerWeek);
}

void RangeCalendar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const DateRange days = page();

    painter.setPen(faded(palette().color(QPalette::Text), 0.65F));
    for (int column = 0; column < daysPerWeek; ++column)
        painter.drawText(cellRect(0, column), Qt::AlignCenter,
                         formatDate(days.first.addDays(column), u"ddd"));

    paintSelection(painter);
    for (QDate day = days.first; day <= days.last; day = day.addDays(1))
        paintDay(painter, day);
}

void RangeCalendar::mousePressEvent(QMouseEvent *event)
{
    m_dragging = event->button() == Qt::LeftButton && event->pos().y() >= cellRect(1, 0).top();
    if (m_dragging)
        pick(dayAt(event->pos()), event->modifiers() & Qt::ShiftModifier);
}

void RangeCalendar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && dayAt(event->pos()) != m_cursor)
        pick(dayAt(event->pos()), true);
}

void RangeCalendar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && std::exchange(m_dragging, false))
        emit clicked();
}

void RangeCalendar::keyPressEvent(QKeyEvent *event)
{
    const int across = m_wholeWeeks ? daysPerWeek : 1;
    QDate day;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        day = m_cursor.addDays(event->key() == Qt::Key_Left ? -across : across);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        day = m_cursor.addDays(event->key() == Qt::Key_Up ? -daysPerWeek : daysPerWeek);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        day = m_cursor.addMonths(event->key() == Qt::Key_PageUp ? -1 : 1);
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    pick(day, event->modifiers() & Qt::ShiftModifier);
    showMonth(m_cursor);
}

QWidget *RangeCalendar::turnButton(const QString &name, const QString &caption, const QString &tip,
                                   int months)
{
    auto *button = named<QToolButton>(name);
    button->setText(caption);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, months] { showMonth(m_month.addMonths(months)); });
    return button;
}

void RangeCalendar::showMonth(QDate day)
{
    if (!storableDays().contains(day))
        return;
    m_month = QDate(day.year(), day.month(), 1);
    m_title->setText(formatDate(m_month, u"mmmm yyyy"));
    update();
}

DateRange RangeCalendar::weekAround(QDate day) const
{
    const int daysIn = (weekdayNumber(day) - m_firstWeekday + daysPerWeek) % daysPerWeek;
    return DateRange::starting(day.addDays(-daysIn), daysPerWeek);
}

DateRange RangeCalendar::page() const
{
    return DateRange::starting(weekAround(m_month).first, weeksPerPage * daysPerWeek);
}

QRect RangeCalendar::cellRect(int row, int column) const
{
    const QRect area = m_days->geometry();
    const auto corner = [&](int down, int across) {
        return area.topLeft()
               + QPoint(across * area.width() / daysPerWeek, down * area.height() / rowsPerPage);
    };
    return {corner(row, column), corner(row + 1, column + 1) - QPoint(1, 1)};
}

QDate RangeCalendar::dayAt(QPoint point) const
{
    const QPoint inside = point - m_days->pos();
    const int column = std::clamp(inside.x() * daysPerWeek / m_days->width(), 0, daysPerWeek - 1);
    const int row = std::clamp(inside.y() * rowsPerPage / m_days->height(), 1, weeksPerPage);
    return page().first.addDays((row - 1) * daysPerWeek + column);
}

void RangeCalendar::pick(QDate day, bool extending)
{
    day = std::clamp(day, storableDays().first, storableDays().last);
    if (!extending || m_wholeWeeks || m_mostDays == 1)
        m_anchor = day;
    m_cursor = std::clamp(day, m_anchor.addDays(1 - m_mostDays), m_anchor.addDays(m_mostDays - 1));
    m_selection = m_wholeWeeks ? weekAround(day)
                               : DateRange{std::min(m_anchor, m_cursor), std::max(m_anchor, m_cursor)};
    m_date = m_selection.first;
    update();
    emit selectionEdited();
}

void RangeCalendar::paintSelection(QPainter &painter) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().highlight());
    for (QDate start = page().first; start <= page().last; start = start.addDays(daysPerWeek)) {
        const QDate first = std::max(start, m_selection.first);
        const QDate last = std::min(start.addDays(daysPerWeek - 1), m_selection.last);
        if (first <= last) {
            painter.drawRoundedRect(dayRect(first).united(dayRect(last)).adjusted(1, 1, -1, -1), cornerRadius,
                                    cornerRadius);
        }
    }
}

void RangeCalendar::paintDay(QPainter &painter, QDate day) const
{
    const bool selected = m_selection.contains(day);
    const QColor ink = palette().color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QRectF cell = dayRect(day);
    QFont numberFont = font();
    numberFont.setBold(day == m_today);
    painter.setFont(numberFont);
    painter.setPen(selected || day.month() == m_month.month() ? ink : faded(ink, 0.4F));
    painter.drawText(cell, Qt::AlignCenter, QString::number(day.day()));

    const bool focused = hasFocus() && day == m_cursor;
    if (focused || day == m_today) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(
            QPen(selected ? ink : palette().highlight(), 1, focused ? Qt::DotLine : Qt::SolidLine));
        painter.drawRoundedRect(cell.adjusted(2.5, 2.5, -2.5, -2.5), cornerRadius - 1, cornerRadius - 1);
    }
}

} // namespace ombrivel
