#pragma once

#include <QPlainTextEdit>

namespace ombrivel {

/// A box of several lines that accepts no more than a text field stores. Tab leaves it.
class NoteBox : public QPlainTextEdit
{
public:
    explicit NoteBox(QWidget *parent = nullptr);

    /// The text without the blanks around it; tabs and line breaks stay.
    QString note() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    /// The part of `text` that fits in place of the selection. Beeps when that is not all.
    QString fitting(const QString &text) const;
};

} // namespace ombrivel
