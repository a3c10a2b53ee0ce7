#include "widgets/TimeEntry.h"

#include "core/Prompter.h"
#include "core/Session.h"
#include "platform/NumberFormat.h"
#include "platform/WallTime.h"
#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace ombrivel {

namespace {

using Variant = TimeEntry::Variant;

constexpr int lastHour = 12;
constexpr int lastMinute = 59;
constexpr int boxLength = 2;

/// Half of a spin button: just a small chevron.
class Arrow : public QToolButton
{
public:
    explicit Arrow(int direction)
        : m_direction(direction)
    {
        setAutoRepeat(true);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    }

    QSize sizeHint() const override { return {fontMetrics().height(), 0}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor shade = palette().color(QPalette::Text);
        shade.setAlpha(isDown() ? 70 : underMouse() ? 40 : 16);
        painter.fillRect(rect(), shade);

        const qreal arm = width() / 5.0;
        const qreal rise = m_direction * arm / 2;
        painter.translate(QRectF(rect()).center());
        painter.setPen(QPen(palette().text(), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({{-arm, rise}, {0, -rise}, {arm, rise}}));
    }

private:
    int m_direction;
};

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(boxLength, '0');
}

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

bool takesDigit(const QLineEdit &box, QChar typed, int limit)
{
    QString text = box.text();
    text.replace(box.hasSelectedText() ? box.selectionStart() : box.cursorPosition(), box.selectionLength(),
                 typed);
    return typed >= '0' && typed <= '9' && text.size() <= boxLength
           && wholeNumber(text).value_or(limit + 1) <= limit;
}

int steppedHour(int hour, int direction)
{
    const int next = hour + direction;
    return next > lastHour ? 1 : next < 1 ? lastHour : next;
}

int steppedMinutes(int minutes, int direction)
{
    const int mark = minutes - minutes % gi_SpinMinuteStep;
    const bool downToMark = direction < 0 && mark != minutes;
    return ((downToMark ? mark : mark + direction * gi_SpinMinuteStep) + minutesPerHour) % minutesPerHour;
}

bool isDaily(Variant variant)
{
    return variant == Variant::QuickBar || variant == Variant::EntryDialog;
}

int firstHour(Variant variant)
{
    return variant == Variant::ShiftDialog ? 1 : 0;
}

struct Complaints
{
    const char *noHour;
    const char *hourOutOfRange; ///< %1 is the first hour.
    const char *noMinutes;
    const char *minutesOutOfRange;
};

constexpr Complaints aboutStart{
    "Hour value for Start Time is not valid.", "Hour value must be between %1 and 12.",
    "Minute value for Start Time is not valid.", "Minute value must be between 0 and 59."};
constexpr Complaints aboutEnd{
    "Hour value for End Time is not valid.", "Hour value for End Time must be between %1 and 12.",
    "Minute value for End Time is not valid.", "The End Time minute value must be between 0 and 59."};

/// Null when the entry holds a time.
QString complaint(const TimeEntry &entry, const Complaints &about)
{
    const TimeEntry::Texts texts = entry.texts();
    const std::optional<int> hour = wholeNumber(texts.hour);
    const std::optional<int> minutes = texts.minutes.isEmpty() ? 0 : wholeNumber(texts.minutes);
    if (!hour)
        return about.noHour;
    if (*hour < firstHour(entry.variant()) || *hour > lastHour)
        return QString(about.hourOutOfRange).arg(firstHour(entry.variant()));
    if (!minutes)
        return about.noMinutes;
    return *minutes < 0 || *minutes > lastMinute ? about.minutesOutOfRange : QString();
}

std::optional<Message> firstComplaint(const TimeEntry &start, const TimeEntry &end)
{
    const bool daily = isDaily(start.variant());
    const Icon icon = daily ? Icon::Exclamation : Icon::Information;
    const bool noStart = start.texts().hour.isEmpty();
    if (noStart || end.texts().hour.isEmpty()) {
        if (!daily)
            return Message{.text = "Please enter the start and end times."};
        return Message{.text =
                           noStart ? "Please enter a valid start time." : "Please enter a valid end time.",
                       .icon = icon};
    }
    const QString title = start.variant() == Variant::Finder ? "Find Available Employees" : gs_AppTitle;
    for (const QString &text : {complaint(start, aboutStart), complaint(end, aboutEnd)}) {
        if (!text.isNull())
            return Message{text, title, icon};
    }
    return std::nullopt;
}

} // namespace

TimeEntry::TimeEntry(Variant variant, QWidget *parent)
    : QFrame(parent)
    , m_variant(variant)
    , m_hour(addBox("TETxtHr", "Hour"))
    , m_minutes(addBox("TeTxtMin", "Minutes"))
    , m_amPm(addBox("TEAmPm", "AM or PM"))
{
    m_hour->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amPm->setAlignment(Qt::AlignCenter);
    if (!isDaily(variant))
        m_stepped = m_amPm;

    QHBoxLayout *parts = layouts::row({m_hour, heading("TEColon", ":"), m_minutes, m_amPm, makeArrows()});
    parts->setSpacing(0);
    parts->setContentsMargins(2, 2, 2, 2);
    setLayout(parts);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(m_hour);
    fitBoxes();
    setTexts({"00", "00", "AM"});
    for (QLineEdit *box : {m_hour, m_minutes, m_amPm})
        box->installEventFilter(this);
}

TimeEntry::Texts TimeEntry::texts() const
{
    return {m_hour->text(), m_minutes->text(), m_amPm->text()};
}

void TimeEntry::setTexts(const Texts &texts)
{
    m_hour->setText(texts.hour);
    m_minutes->setText(texts.minutes);
    m_amPm->setText(texts.amPm);
}

QTime TimeEntry::time() const
{
    if (!complaint(*this, aboutStart).isNull())
        return {};
    const int noon = m_amPm->text() == "PM" ? lastHour : 0;
    return {m_hour->text().toInt() % lastHour + noon, m_minutes->text().toInt()};
}

void TimeEntry::setTime(QTime time)
{
    const int hour = time.isValid() ? (time.hour() + lastHour - 1) % lastHour + 1 : 0;
    setTexts({QString::number(hour), twoDigits(std::max(time.minute(), 0)),
              time.hour() >= lastHour ? "PM" : "AM"});
}

void TimeEntry::completeMinutes()
{
    if (m_minutes->text().isEmpty())
        m_minutes->setText("00");
}

bool TimeEntry::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = static_cast<QLineEdit *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKey(box, *static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        m_stepped = box;
        update();
        break;
    case QEvent::FocusOut:
        if (const auto reason = static_cast<QFocusEvent *>(event)->reason();
            reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            tidy(box);
        update();
        break;
    case QEvent::MouseButtonDblClick:
        if (box == m_amPm && m_variant == Variant::ShiftDialog) {
            box->setText(box->text() == "AM" ? "PM" : "AM");
            emit changed();
        }
        break;
    case QEvent::FontChange:
        fitBoxes();
        break;
    default:
        break;
    }
    return false;
}

void TimeEntry::paintEvent(QPaintEvent *)
{
    QStyleOptionFrame field;
    field.initFrom(this);
    field.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &field, this);
    field.state |= QStyle::State_Sunken;
    field.state.setFlag(QStyle::State_HasFocus, m_stepped && m_stepped->hasFocus());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &field, &painter, this);
}

QLineEdit *TimeEntry::addBox(const QString &name, const QString &spokenName)
{
    auto *box = named<QLineEdit>(name, this);
    box->setAccessibleName(spokenName);
    box->setFrame(false);
    box->setMaxLength(boxLength);
    box->setValidator(new DigitsValidator(QRegularExpression(".*"), box));
    SelectAllText(box);
    connect(box, &QLineEdit::textEdited, this, &TimeEntry::changed);
    return box;
}

QWidget *TimeEntry::makeArrows()
{
    const auto arrow = [this](const QString &name, int direction) {
        auto *made = named<Arrow>(name, direction);
        made->setAccessibleName(name);
        connect(made, &Arrow::clicked, this, [this, direction] { step(direction); });
        return made;
    };
    auto *spin = named<QWidget>("SpinButton1");
    spin->setLayout(layouts::withoutMargins(layouts::column({arrow("Up", 1), arrow("Down", -1)})));
    spin->layout()->setSpacing(0);
    return spin;
}

void TimeEntry::fitBoxes()
{
    // What a line edit keeps free beside and above its text.
    constexpr QSize margins(7, 4);
    for (QLineEdit *box : {m_hour, m_minutes, m_amPm}) {
        const QFontMetrics metrics = box->fontMetrics();
        box->setFixedSize(QSize(metrics.horizontalAdvance(box == m_amPm ? "AM " : "00"), metrics.height())
                          + margins);
    }
}

bool TimeEntry::filterKey(QLineEdit *box, const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_stepped = box;
        step(key.key() == Qt::Key_Up ? 1 : -1);
        return true;
    case Qt::Key_Backspace:
        return box == m_amPm;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    if (key.text().isEmpty() || key.matches(QKeySequence::SelectAll))
        return false;
    // A digit of another script reaches the box, whose validator writes it in ASCII.
    const QChar typed = withAsciiDigits(key.text()).at(0).toUpper();
    if (box != m_amPm) {
        // A time typed whole, such as "06:00 AM" or "6.30pm", goes on into the next box at a separator, and
        // its marker into the AM/PM box, so that the time stored is the time typed.
        if (typed == 'A' || typed == 'P') {
            m_amPm->setFocus(Qt::TabFocusReason);
            return filterKey(m_amPm, key);
        }
        if (typed == ':' || typed == '.' || typed == ' ') {
            (box == m_hour ? m_minutes : m_amPm)->setFocus(Qt::TabFocusReason);
            return true;
        }
        return !takesDigit(*box, typed, box == m_hour ? lastHour : lastMinute);
    }
    if (typed == 'A' || typed == 'P') {
        box->setText(typed + QString("M"));
        box->selectAll();
    }
    emit changed();
    return true;
}

void TimeEntry::tidy(QLineEdit *box)
{
    if (box == m_amPm || !isDaily(m_variant))
        return;
    if (const std::optional<int> number = wholeNumber(box->text()))
        box->setText(twoDigits(*number));
    else if (m_variant == Variant::QuickBar && box->text().trimmed().isEmpty())
        box->setText("00");
}

void TimeEntry::step(int direction)
{
    if (QLineEdit *box = m_stepped) {
        const int value = leadingNumber(box->text());
        if (box == m_hour)
            box->setText(QString::number(steppedHour(value, direction)));
        else if (box == m_minutes)
            box->setText(twoDigits(steppedMinutes(value, direction)));
        else
            box->setText(box->text() == "PM" ? "AM" : "PM");
        box->setFocus();
        box->selectAll();
    }
    emit changed();
}

std::optional<ClockTimes> checkTimes(TimeEntry &start, TimeEntry &end, Prompter &prompter)
{
    start.completeMinutes();
    end.completeMinutes();
    if (const std::optional<Message> message = firstComplaint(start, end)) {
        prompter.show(*message);
        return std::nullopt;
    }
    return ClockTimes{start.time(), end.time()};
}

} // namespace ombrivel
