#include "widgets/DatePicker.h"

#include "platform/DateFormat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace ombrivel {

namespace {

/// Far more than any form of a date needs.
constexpr qsizetype longestTyped = 64;

/// A key that changes the text: a character, Backspace, Delete, a cut or a paste.
bool editsText(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
        || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))
        return true;
    // As in a text box, the invisible marks of writing direction that a date may hold are text too.
    const QString text = event->text();
    return !text.isEmpty() && (text.front().isPrint() || text.front().category() == QChar::Other_Format)
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

/// A key that moves the caret or the selection in a text, or copies from it.
bool movesInText(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy);
    }
}

} // namespace

DatePicker::DatePicker()
{
    connect(this, &DatePicker::refused, &QApplication::beep);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    if (editsText(event) || (m_typing && movesInText(event))) {
        if (!m_typing)
            beginTyping();
        // The spin box hands these keys to its text, past the date box's reading by fields.
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    if (m_typing && event->key() == Qt::Key_Escape) {
        stopTyping();
        setDateTime(dateTime());
    } else if (m_typing && !finishTyping()) {
        event->accept(); // Return does not go on to the dialog's default button with the date refused.
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    QDateEdit::focusInEvent(event);
    // Where Qt would select the first field, the whole date is selected, as a date is typed whole.
    const Qt::FocusReason reason = event->reason();
    const bool first = !std::exchange(m_hadFocus, true);
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason
        && (reason != Qt::ActiveWindowFocusReason || first))
        selectAll();
}

void DatePicker::focusOutEvent(QFocusEvent *event)
{
    if (m_typing)
        finishTyping();
    QDateEdit::focusOutEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    if (m_typing)
        finishTyping();
    QDateEdit::mousePressEvent(event);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    if (m_typing && !finishTyping())
        return true;
    // Tab leaves the box rather than moving to its next field, as the whole date is selected on the way in.
    return QAbstractSpinBox::focusNextPrevChild(next);
}

void DatePicker::stepBy(int steps)
{
    if (m_typing && !finishTyping())
        return;
    QDateEdit::stepBy(steps);
}

QValidator::State DatePicker::validate(QString &input, int &pos) const
{
    if (m_typing)
        return input.size() <= longestTyped ? QValidator::Intermediate : QValidator::Invalid;
    return QDateEdit::validate(input, pos);
}

void DatePicker::beginTyping()
{
    m_typing = true;
    const QString text = lineEdit()->text();
    const qsizetype start =
        lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    m_kept = {text.left(start), text.mid(start + lineEdit()->selectedText().size())};
    // The date box reads its text at every change and moves the caret to the field that it reads.
    lineEdit()->blockSignals(true);
}

bool DatePicker::finishTyping()
{
    const QDate day = typedDate();
    stopTyping();
    const bool taken = day.isValid() && day >= minimumDate() && day <= maximumDate();
    if (taken)
        setDate(day);
    setDateTime(dateTime()); // In the box's form, also when the date has not changed.
    if (!taken) {
        selectAll();
        emit refused();
    }
    return taken;
}

void DatePicker::stopTyping()
{
    // A text longer than the box has scrolled it, and the text box scrolls back only as it paints its caret.
    lineEdit()->setCursorPosition(0);
    lineEdit()->repaint();
    m_typing = false;
    lineEdit()->blockSignals(false);
}

QDate DatePicker::typedDate() const
{
    // A date is typed in the order of the numbers that the box shows; the system's order goes with a month's
    // name.
    const QString format = displayFormat();
    const QString order = format.contains(u"MMM") ? QString() : format;
    const auto read = [&](const QString &text) {
        return format.contains('d') ? parseDate(text, order) : parseMonth(text, order);
    };
    const QString text = lineEdit()->text();
    const QDate day = read(text);
    const auto &[before, after] = m_kept;
    if (day.isValid() || before.size() + after.size() > text.size() || !text.startsWith(before)
        || !text.endsWith(after))
        return day;
    // What was typed over the field that the box selected by itself may be a date by itself.
    return read(text.mid(before.size(), text.size() - before.size() - after.size()));
}

QSize DatePicker::widened(QSize size) const
{
    const QString key = displayFormat() + '|' + font().key() + '|' + locale().name();
    if (key != m_measuredFor) {
        m_measuredFor = key;
        m_extraWidth = extraWidth();
    }
    size.rwidth() += m_extraWidth;
    return size;
}

int DatePicker::extraWidth() const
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

} // namespace ombrivel
