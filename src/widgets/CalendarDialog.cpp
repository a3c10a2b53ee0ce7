#include "widgets/CalendarDialog.h"

#include "core/Calendar.h"
#include "platform/DateFormat.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace ombrivel {

namespace {

/// Six leading days at most, and 31 of the month.
constexpr int dayButtonCount = 37;
constexpr int monthsPerYear = 12;
constexpr int monthsPerDecade = 10 * monthsPerYear;

/// A day's number, which lies on the highlight colour while it is the selected day.
class DayButton : public QAbstractButton
{
public:
    QSize sizeHint() const override { return {2 * fontMetrics().height() + 6, fontMetrics().height() + 12}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = palette().color(QPalette::Highlight);
        if (!isChecked())
            fill.setAlpha(isEnabled() && underMouse() ? 60 : 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 5, 5);
        painter.setPen(palette().color(isChecked() ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

CalendarDialog::CalendarDialog(Frame &frame, QDate start)
    : Dialog(frame, "calendar", "Calendar")
    , gdt_CalendarDate(context().today())
    , m_dateLabel(heading("Text1"))
    , m_dayButtons(new QButtonGroup(this))
{
    using namespace layouts;
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_dateLabel->setMinimumWidth(m_dateLabel->fontMetrics().horizontalAdvance("  00/00/0000  "));

    QHBoxLayout *steps = row({stepButton("Command8", "<<<", "Subtract Decade", -monthsPerDecade),
                              stepButton("Command2", "<<", "Subtract Year", -monthsPerYear),
                              stepButton("Command4", "<", "Subtract Month", -1), grow(m_dateLabel),
                              stepButton("Command5", ">", "Add Month", 1),
                              stepButton("Command3", ">>", "Add Year", monthsPerYear),
                              stepButton("Command7", ">>>", "Add Decade", monthsPerDecade)});
    steps->setSpacing(2);

    auto *page = new QFrame;
    page->setFrameShape(QFrame::StyledPanel);
    page->setBackgroundRole(QPalette::Base);
    page->setAutoFillBackground(true);
    page->setLayout(makeDayButtons());

    QPushButton *ok = defaultButton("OKButton", "OK", [this] { accept(); });
    setLayout(column({steps, page, row({stretch, ok, cancelButton("Command6")})}));
    setTabOrder(m_dayButtons->button(dayButtonCount - 1), ok);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    select(gdt_CalendarDate);
    select(start);
}

bool CalendarDialog::eventFilter(QObject *watched, QEvent *event)
{
    static const QHash<int, int> daysMoved{
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -daysPerWeek}, {Qt::Key_Down, daysPerWeek}};
    if (event->type() == QEvent::KeyPress && qobject_cast<QAbstractButton *>(watched)) {
        if (const int days = daysMoved.value(static_cast<QKeyEvent *>(event)->key())) {
            select(gdt_CalendarDate.addDays(days));
            return true;
        }
    }
    return Dialog::eventFilter(watched, event);
}

QWidget *CalendarDialog::stepButton(const QString &name, const QString &caption, const QString &tip,
                                    int months)
{
    auto *step = named<QToolButton>(name);
    step->setText(caption);
    step->setToolTip(tip);
    connect(step, &QToolButton::clicked, this,
            [this, months] { select(gdt_CalendarDate.addMonths(months)); });
    return step;
}

QLayout *CalendarDialog::makeDayButtons()
{
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    grid->setContentsMargins(4, 4, 4, 4);
    for (const char *initial : {"S", "M", "T", "W", "TH", "F", "S"}) {
        QLabel *weekday = heading("Label1", initial);
        weekday->setAlignment(Qt::AlignCenter);
        weekday->setMargin(4);
        grid->addWidget(weekday, 0, grid->count());
    }
    for (int index = 0; index < dayButtonCount; ++index) {
        auto *day = named<DayButton>(QString("Command1(%1)").arg(index));
        day->setCheckable(true);
        day->setAttribute(Qt::WA_Hover);
        day->installEventFilter(this);
        m_dayButtons->addButton(day, index);
        grid->addWidget(day, 1 + index / daysPerWeek, index % daysPerWeek);
    }
    connect(m_dayButtons, &QButtonGroup::idClicked, this,
            [this](int index) { select(firstButtonDay().addDays(index)); });
    return grid;
}

QDate CalendarDialog::firstButtonDay() const
{
    const QDate first(gdt_CalendarDate.year(), gdt_CalendarDate.month(), 1);
    return first.addDays(1 - weekdayNumber(first));
}

void CalendarDialog::select(QDate day)
{
    if (!day.isValid())
        return;
    // A step beyond the calendar's ends stops at its first or last day.
    day = std::clamp(day, storableDays().first, storableDays().last);
    gdt_CalendarDate = day;
    m_dateLabel->setText(formatDate(day));
    for (int index = 0; index < dayButtonCount; ++index) {
        const QDate shown = firstButtonDay().addDays(index);
        const bool inMonth = shown.month() == day.month();
        m_dayButtons->button(index)->setText(inMonth ? QString::number(shown.day()) : QString());
        m_dayButtons->button(index)->setEnabled(inMonth);
    }
    QAbstractButton *selected = m_dayButtons->button(int(firstButtonDay().daysTo(day)));
    selected->setChecked(true);
    selected->setFocus();
}

bool pickDateInto(Frame &frame, QLineEdit *box, const std::function<QDate(QStringView)> &read)
{
    CalendarDialog calendar(frame, read ? read(box->text()) : parseDate(box->text()));
    if (!calendar.run())
        return false;
    box->setText(formatDate(calendar.date()));
    return true;
}

} // namespace ombrivel
