#include "employees/ui/StateBox.h"

#include "core/Database.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ombrivel {

namespace {

constexpr auto stateCodes =
    "AK AL AR AZ CA CO CT DC DE FL GA HI IA ID IL IN KS KY LA MA MD ME MI MN MO MS MT "
    "NC ND NE NH NJ NM NV NY OH OK OR PA RI SC SD TN TX UT VA VT WA WI WV WY";
constexpr int shownCharacters = 4;

} // namespace

StateBox::StateBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setMinimumContentsLength(shownCharacters);
    // Qt's completer would keep the typed letters in lower case.
    setCompleter(nullptr);
    lineEdit()->setMaxLength(longestStoredText);
    addItems(QString(stateCodes).split(' '));
    setState({});
}

void StateBox::setState(const QString &text)
{
    setCurrentIndex(findText(text));
    setEditText(text);
}

void StateBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!enter && (shortcut || !complete(event->text())))
        QComboBox::keyPressEvent(event);
}

bool StateBox::complete(const QString &typed)
{
    if (typed.isEmpty() || !typed.front().isLetter())
        return false;
    QLineEdit *box = lineEdit();
    const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    const QString prefix = box->text().left(caret) + typed;
    const int match = findText(prefix, Qt::MatchStartsWith);
    if (match < 0)
        return false;
    setState(itemText(match));
    box->setSelection(int(prefix.size()), int(box->text().size() - prefix.size()));
    return true;
}

} // namespace ombrivel
