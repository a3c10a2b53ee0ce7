#include "widgets/NoteBox.h"

#include "core/Database.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>

#include <algorithm>

namespace ombrivel {

NoteBox::NoteBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString NoteBox::note() const
{
    return toPlainText().remove(QRegularExpression(R"(\A +| +\z)"));
}

void NoteBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool inserts = !shortcut && !typed.isEmpty() && (enter || typed.toUcs4().front() >= ' ')
                         && event->key() != Qt::Key_Delete;
    if (!inserts || fitting(typed) == typed)
        QPlainTextEdit::keyPressEvent(event);
}

void NoteBox::inputMethodEvent(QInputMethodEvent *event)
{
    event->setCommitString(fitting(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void NoteBox::insertFromMimeData(const QMimeData *source)
{
    insertPlainText(fitting(source->text()));
}

QString NoteBox::fitting(const QString &text) const
{
    const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
    QString part = text.left(std::max<qsizetype>(0, longestStoredText - kept));
    if (!part.isEmpty() && part.back().isHighSurrogate())
        part.chop(1);
    if (part != text)
        QApplication::beep();
    return part;
}

} // namespace ombrivel
