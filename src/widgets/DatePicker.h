#pragma once

#include <QDateEdit>

#include <utility>

namespace ombrivel {

/// The date box of every window. What the user types into it is plain text until Return, Tab or leaving the
/// box, and then read as a whole by `parseDate` (`parseMonth` where the box shows no day): Qt's own box would
/// read each key into the field that it shows there, and so take a date typed in another form as another
/// date. A text that is no date, or a day that the box does not offer, is refused: the box beeps, shows its
/// date again and, unless the user has left it, keeps the focus.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    DatePicker();

    QSize sizeHint() const override { return widened(QDateEdit::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QDateEdit::minimumSizeHint()); }

signals:
    /// A key or a typed text has been refused.
    void refused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

private:
    void beginTyping();
    /// Takes the typed text for the box's date and shows the date in the box's form. False when the text is
    /// refused, and the box's date is shown again.
    bool finishTyping();
    void stopTyping();
    QDate typedDate() const;

    QSize widened(QSize size) const;
    int extraWidth() const;

    bool m_typing = false;
    bool m_hadFocus = false;
    /// The text before and after the selection over which the user began to type.
    std::pair<QString, QString> m_kept;
    mutable QString m_measuredFor;
    mutable int m_extraWidth = 0;
};

} // namespace ombrivel
