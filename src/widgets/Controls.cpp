#include "widgets/Controls.h"

#include "core/Calendar.h"
#include "core/Database.h"
#include "core/Options.h"
#include "platform/DateFormat.h"
#include "platform/Locale.h"
#include "widgets/DatePicker.h"

#include <QFocusEvent>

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
