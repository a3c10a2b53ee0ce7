#pragma once

#include <QAbstractItemView>
#include <QTableView>
#include <QWidget>

#include <stdexcept>

// The user's hands and eyes. Controls are found by their object names; a missing one ends the test.
namespace ombrivel {

template <typename Control = QWidget>
Control *find(const QObject *window, const QString &name)
{
    auto *control = window ? window->findChild<Control *>(name) : nullptr;
    if (!control)
        throw std::logic_error("There is no such control: " + name.toStdString());
    return control;
}

/// Gives a top-level window the keyboard.
void activate(QWidget *window);

/// Clicks a button, a check box or an option button, which has to be visible and enabled.
void click(const QWidget *window, const QString &name);
/// Replaces the text of a box by typing.
void type(const QWidget *window, const QString &name, const QString &text);
/// Picks an item of a drop-down list.
void choose(const QWidget *window, const QString &name, const QString &item);
/// Sets a date box, as picking from its calendar does.
void pickDate(const QWidget *window, const QString &name, QDate day);
void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Presses the access key of each visible caption of a window that has a control for it, and expects it to
/// give that control the keyboard, and no two visible captions or buttons to share a key. Returns the
/// captions that it tried.
QStringList expectAccessKeysReachTheirControls(QWidget *window);
void clickRow(QAbstractItemView *view, int row, Qt::KeyboardModifiers modifiers = {}, int column = 0);
void doubleClickRow(QAbstractItemView *view, int row, int column = 0);
/// Clicks the heading of a column, as the user does to sort by it.
void clickHeading(const QTableView *view, int column);

/// What a label, box, list or button shows.
QString textOf(const QWidget *window, const QString &name);
QStringList itemsOf(const QWidget *window, const QString &comboName);
/// Each row of a table or list as the texts of its cells joined by "|".
QStringList rowsOf(const QWidget *window, const QString &viewName);

} // namespace ombrivel
