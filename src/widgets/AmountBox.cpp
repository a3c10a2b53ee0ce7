#include "widgets/AmountBox.h"

#include "platform/Locale.h"
#include "widgets/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace ombrivel {

namespace {

constexpr int typedDecimals = 2;

QString decimalSeparator()
{
    return LoadRegionalNumberFormat().gs_DecimalSeparator;
}

QString currencyText(Money amount)
{
    const qsizetype decimals = amount.toEditText().section(decimalSeparator(), 1).size();
    return userLocale().toCurrencyString(amount.toDouble(), LoadRegionalNumberFormat().gs_CurrencySymbol,
                                         int(decimals));
}

void beepAtRefusals(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::inputRejected, box, &QApplication::beep);
}

QLineEdit *numberBox(const QString &name, const QString &pattern)
{
    auto *box = named<QLineEdit>(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setValidator(new DigitsValidator(QRegularExpression(pattern), box));
    beepAtRefusals(box);
    return box;
}

} // namespace

/// Judges the text that arrives by any way other than a key.
class AmountBox::PasteFilter : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int & /*caret*/) const override
    {
        if (static_cast<const AmountBox *>(parent())->m_typing || text.isEmpty())
            return Acceptable;
        return Money::parse(text) && !text.contains('-') ? Acceptable : Invalid;
    }
};

AmountBox::AmountBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new PasteFilter(this));
    SelectAllText(this);
    beepAtRefusals(this);
}

std::optional<Money> AmountBox::amount() const
{
    if (text().isEmpty())
        return std::nullopt;
    const std::optional<Money> edited = editedAmount();
    return edited ? edited : m_lastAmount;
}

std::optional<Money> AmountBox::editedAmount() const
{
    // Editing "$1,234.50" leaves its group separator anywhere. None can have been typed, or pasted amiss.
    return Money::parse(text().remove(userLocale().groupSeparator()));
}

void AmountBox::setAmount(std::optional<Money> amount)
{
    const QScopedValueRollback unfiltered(m_typing, true);
    m_lastAmount = amount;
    setText(amount ? currencyText(*amount) : QString());
}

void AmountBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!typed.isEmpty() && typed[0].isPrint() && !shortcut && !takes(typed[0])) {
        emit inputRejected();
        return;
    }
    const bool edits = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const QScopedValueRollback typing(m_typing, edits || (!typed.isEmpty() && !shortcut));
    QLineEdit::keyPressEvent(event);
}

void AmountBox::focusOutEvent(QFocusEvent *event)
{
    // The box's own menu and a look at another window do not end the editing.
    const bool left =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (left && !isReadOnly() && isEnabled()) {
        // A text that is no amount is refused as a key is, and the last amount is shown again.
        const std::optional<Money> edited = editedAmount();
        if (!edited && !text().isEmpty())
            emit inputRejected();
        setAmount(edited ? *edited : text().isEmpty() ? Money() : m_lastAmount.value_or(Money()));
    }
    QLineEdit::focusOutEvent(event);
}

bool AmountBox::takes(QChar typed) const
{
    const QString separator = decimalSeparator();
    const qsizetype point = text().indexOf(separator);
    if (typed == separator[0])
        return point < 0 || selectedText().contains(separator);
    if (!typed.isDigit())
        return false;
    if (point < 0 || cursorPosition() <= point || hasSelectedText())
        return true;
    const QString decimals = text().mid(point);
    return std::ranges::count_if(decimals, [](QChar place) { return place.isDigit(); }) < typedDecimals;
}

QValidator::State DigitsValidator::validate(QString &input, int &pos) const
{
    // A digit outside the Basic Multilingual Plane is two characters, and one once it is written in ASCII.
    pos = int(withAsciiDigits(QStringView(input).left(pos)).size());
    input = withAsciiDigits(input);
    return QRegularExpressionValidator::validate(input, pos);
}

QLineEdit *digitsBox(const QString &name, int mostDigits)
{
    return numberBox(name, QString("[0-9]{0,%1}").arg(mostDigits));
}

QLineEdit *decimalBox(const QString &name)
{
    return numberBox(
        name, QString("[0-9]{0,9}(%1[0-9]{0,9})?").arg(QRegularExpression::escape(decimalSeparator())));
}

} // namespace ombrivel
