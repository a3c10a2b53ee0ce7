#pragma once

#include "platform/Money.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ombrivel {

/// A box for an amount of money. It takes typed digits, of any script, one decimal separator and two
/// decimals, and a pasted text only when that makes an amount. Its text is selected on entering and written
/// as currency on leaving: an empty box then shows zero, and a text that is no amount is refused with a beep
/// and gives way to the last one that was.
///
/// `textEdited` reports every change by the user, and none of the box's own.
class AmountBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit AmountBox(QWidget *parent = nullptr);

    /// What the box holds, also while it is being edited (the last amount while the text is none); nothing
    /// while it is empty.
    std::optional<Money> amount() const;
    /// Nothing empties the box. An amount with three or four decimals keeps them.
    void setAmount(std::optional<Money> amount);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class PasteFilter;

    bool takes(QChar typed) const;
    std::optional<Money> editedAmount() const;

    std::optional<Money> m_lastAmount;
    bool m_typing = false;
};

/// Writes the digits of every script in ASCII, as a number box shows them, and then judges the text by the
/// pattern.
class DigitsValidator : public QRegularExpressionValidator
{
public:
    using QRegularExpressionValidator::QRegularExpressionValidator;

    State validate(QString &input, int &pos) const override;
};

/// A box that takes only digits, typed or pasted, in any script and shown in ASCII, and beeps at anything
/// else. Nine digits always fit an int.
QLineEdit *digitsBox(const QString &name, int mostDigits = 9);

/// The same with one decimal separator; `parseDecimal` reads it.
QLineEdit *decimalBox(const QString &name);

} // namespace ombrivel
