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

/// A date box moves on by itself after "12" or a month's name, so the "/" or ". " typed next would skip the
/// following field.
class SpareSeparatorFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->text().isEmpty())
            return false;
        const QChar typed = static_cast<QKeyEvent *>(event)->text().at(0);
        const int field = static_cast<QDateEdit *>(watched)->currentSectionIndex();
        if (typed.isLetterOrNumber()) {
            m_fieldTypedIn = field;
            return false;
        }
        const bool movedOn = m_fieldTypedIn && m_fieldTypedIn != field;
        if (!movedOn || !(typed.isPunct() || typed.isSpace()))
            m_fieldTypedIn.reset();
        return movedOn && (typed.isPunct() || typed.isSpace());
    }

private:
    std::optional<int> m_fieldTypedIn;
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
    using QDateEdit::QDateEdit;

    QSize sizeHint() const override { return widened(QDateEdit::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QDateEdit::minimumSizeHint()); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Qt takes what is typed over the whole text for the whole date, which it then refuses unseen: the
        // date is typed from its first field instead, past a weekday, which follows from the date.
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.front().isLetterOrNumber() && lineEdit()->hasSelectedText()
            && lineEdit()->selectedText() == lineEdit()->text()) {
            setSelectedSection(sectionAt(firstDateField()));
        }
        QDateEdit::keyPressEvent(event);
    }

private:
    /// The index of the first field that is not a weekday's name.
    int firstDateField() const
    {
        static const QRegularExpression fields("'[^']*'|(d+|M+|y+)");
        int index = 0;
        for (const QRegularExpressionMatch &field : fields.globalMatch(displayFormat())) {
            if (field.captured(1).isEmpty())
                continue;
            if (!field.captured(1).startsWith(u"ddd"))
                return index;
            ++index;
        }
        return 0;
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
    picker->installEventFilter(new SpareSeparatorFilter(picker));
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
