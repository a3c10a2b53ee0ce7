#include "widgets/Controls.h"

#include "core/Calendar.h"
#include "core/Database.h"
#include "core/Options.h"
#include "platform/DateFormat.h"
#include "platform/Locale.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>

namespace ombrivel {

namespace {

class SelectOnFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            m_focusedByPress = reason == Qt::MouseFocusReason;
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                box->selectAll();
        } else if (event->type() == QEvent::MouseButtonRelease && std::exchange(m_focusedByPress, false)) {
            // The press has placed the caret since; a selection dragged out by the user stands.
            if (!box->hasSelectedText())
                box->selectAll();
        }
        return false;
    }

private:
    bool m_focusedByPress = false;
};

/// The date bar's custom pattern, which the other date boxes share. The designed one is read as the month
/// first, so where the system's dates begin otherwise it gives way to the system's short date.
QString sharedPickerFormat(const Options &options)
{
    const QString shortDate = shortDatePickerFormat();
    if (!shortDate.startsWith('M') && options.tooldateformat != ToolDateFormat::Custom
        && options.tooldatecustomformat == designedToolDateCustomFormat)
        return shortDate;
    return options.tooldatecustomformat;
}

/// Qt sizes a date box for its earliest and latest dates, a Thursday in September and a Friday in December: a
/// wider day or month name, such as "Wed", would be cut off.
class DatePicker : public QDateEdit
{
public:
    DatePicker() { connect(this, &QDateEdit::editingFinished, this, &DatePicker::finishTyping); }

    QSize sizeHint() const override { return widened(QDateEdit::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QDateEdit::minimumSizeHint()); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QChar typed = event->text().isEmpty() ? QChar() : event->text().front();
        const bool separator = typed.isPunct() || typed.isSpace();
        // The box moves on by itself after "12" or "Aug.", and a separator typed next would skip a field.
        if (separator && m_movedOn)
            return;
        if (typed.isLetterOrNumber())
            beginTyping();
        const int field = currentSectionIndex();
        QDateEdit::keyPressEvent(event);
        m_movedOn = (separator || typed.isLetterOrNumber()) && currentSectionIndex() != field;
    }

private:
    /// Qt takes what is typed over the whole text for the whole date, which it refuses unseen, and turns a
    /// date typed next to a weekday's name towards that weekday. So the date is typed from its first field,
    /// and without the weekday, which the box shows again once the date is taken.
    void beginTyping()
    {
        const bool overWhole =
            lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text();
        const Section field = currentSection();
        if (m_shownFormat.isEmpty() && displayFormat() != withoutWeekdays(displayFormat())) {
            m_shownFormat = displayFormat();
            setDisplayFormat(withoutWeekdays(m_shownFormat));
            setSelectedSection(overWhole ? sectionAt(0) : field);
        } else if (overWhole) {
            setSelectedSection(sectionAt(0));
        }
    }

    void finishTyping()
    {
        m_movedOn = false;
        if (!m_shownFormat.isEmpty())
            setDisplayFormat(std::exchange(m_shownFormat, {}));
    }

    /// The format without its weekdays' names and the separators that go with them.
    static QString withoutWeekdays(const QString &format)
    {
        static const QRegularExpression pieces("'[^']*'|d+|M+|y+|[^dMy']+");
        QStringList parts;
        for (const QRegularExpressionMatch &piece : pieces.globalMatch(format))
            parts += piece.captured();
        const auto isField = [](const QString &part) { return QString("dMy").contains(part.front()); };
        for (qsizetype index = 0; index < parts.size();) {
            if (!parts[index].startsWith(u"ddd")) {
                ++index;
                continue;
            }
            parts.removeAt(index);
            // A leading weekday takes the separator after it, any other the one before it.
            if (index == 0 && index < parts.size() && !isField(parts[index]))
                parts.removeAt(index);
            else if (index > 0 && !isField(parts[index - 1]))
                parts.removeAt(--index);
        }
        return parts.join(QString());
    }

    QSize widened(QSize size) const
    {
        const QString key = displayFormat() + '|' + font().key() + '|' + locale().name();
        if (key != m_measuredFor) {
            m_measuredFor = key;
            m_extraWidth = extraWidth();
        }
        size.rwidth() += m_extraWidth;
        return size;
    }

    int extraWidth() const
    {
        const QFontMetrics metrics = fontMetrics();
        const auto width = [&](const QDate &day) {
            return metrics.horizontalAdvance(textFromDateTime(day.startOfDay(Qt::UTC)));
        };
        const int measured = std::max(width(minimumDate()), width(maximumDate()));
        int widest = measured;
        // Days 22 to 28 of each month meet every weekday with a two-digit day.
        for (int month = 1; month <= 12; ++month)
            for (int day = 22; day <= 28; ++day)
                widest = std::max(widest, width(QDate(2026, month, day)));
        return widest - measured;
    }

    mutable QString m_measuredFor;
    mutable int m_extraWidth = 0;
    QString m_shownFormat; ///< While the user types without the weekdays.
    bool m_movedOn = false;
};

} // namespace

QLabel *label(const QString &name, const QString &text)
{
    auto *made = named<QLabel>(name);
    made->setTextFormat(Qt::PlainText);
    made->setText(text);
    return made;
}

QLabel *heading(const QString &name, const QString &text)
{
    QLabel *made = label(name, text);
    QFont bold;
    bold.setBold(true);
    made->setFont(bold);
    return made;
}

QLabel *paragraph(const QString &name, const QString &text)
{
    QLabel *made = label(name, text);
    made->setWordWrap(true);
    return made;
}

QLineEdit *textBox(const QString &name)
{
    auto *box = named<QLineEdit>(name);
    box->setMaxLength(longestStoredText);
    return box;
}

void SelectAllText(QLineEdit *box)
{
    box->installEventFilter(new SelectOnFocus(box));
}

QDateEdit *datePicker(const QString &name)
{
    QDateEdit *picker = named<DatePicker>(name);
    picker->setLocale(userLocale());
    picker->setTimeSpec(Qt::UTC); // Every day has a midnight there.
    picker->setDateRange(storableDays().first, storableDays().last);
    picker->setCalendarPopup(true);
    picker->setKeyboardTracking(false);
    picker->setDisplayFormat(shortDatePickerFormat());
    return picker;
}

void SetDatePickerFormat(QDateEdit *picker, const Options &options)
{
    picker->setDisplayFormat(withFourDigitYear(sharedPickerFormat(options)));
}

QString withoutMnemonics(QString text)
{
    return text.replace('&', "&&");
}

} // namespace ombrivel
