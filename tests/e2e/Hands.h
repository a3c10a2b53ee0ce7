#pragma once

#include <QAbstractItemView>
#include <QMainWindow>

#include <functional>

// The user's real hands: keys and pointer of the X server, which reach the program as they would from a
// keyboard and a mouse. Each gesture waits until the program has seen it.
namespace ombrivel::hands {

/// Waits for the program to get there, and fails the test when it does not within a few seconds.
void waitUntil(const std::function<bool()> &condition, const char *what);

void moveTo(QPoint global);
/// A click in the middle of a control, or at a place of it.
void clickOn(QWidget *control);
void clickAt(QWidget *control, QPoint place);
/// Holds the left button down at `from` and lets it go at `to`, moving in small steps.
void drag(QPoint from, QPoint to);

/// A key combination as the X server names it, such as "Escape", "Return" or "ctrl+a".
void key(const QString &keys);
/// Clicks into a box, selects what it holds and types `text` over it. Waits until the box shows `shown`,
/// which is `text` unless the box reformats what was typed.
void typeInto(QWidget *box, const QString &text, const QString &shown = {});

/// Opens a drop-down list and clicks one of its items.
void pick(QWidget *comboBox, const QString &item);
/// Clicks the tab of that number.
void showTab(QWidget *tabWidget, int index);

/// Opens the menus down to the item or toolbar button named `command` and clicks it.
void choose(QMainWindow *window, const QString &command);

/// Right-clicks a place of a control and clicks the item named `command` of the pop-up menu that opens.
void chooseFromPopUp(QWidget *control, QPoint place, QMainWindow *window, const QString &command);

QPoint centreOfRow(QAbstractItemView *view, int row, int column = 0);
QPoint centreOf(QWidget *control);

} // namespace ombrivel::hands
