#include "e2e/Hands.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace ombrivel::hands {

namespace {

constexpr int patience = 10000;

void xdotool(const QStringList &arguments)
{
    ASSERT_EQ(QProcess::execute("xdotool", arguments), 0) << arguments.join(' ').toStdString();
}

QString shownText(const QWidget *box)
{
    for (const char *property : {"currentText", "text", "plainText"}) {
        if (const QVariant text = box->property(property); text.isValid())
            return text.toString();
    }
    return {};
}

void waitForScreen(QWidget *window)
{
    waitUntil([window] { return window->isVisible(); }, "a window to open");
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
}

QMenu *menuHolding(const QAction *action)
{
    for (QObject *holder : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(holder))
            return menu;
    }
    return nullptr;
}

QToolBar *toolbarHolding(const QAction *action)
{
    for (QObject *holder : action->associatedObjects()) {
        if (auto *toolbar = qobject_cast<QToolBar *>(holder))
            return toolbar;
    }
    return nullptr;
}

} // namespace

void waitUntil(const std::function<bool()> &condition, const char *what)
{
    EXPECT_TRUE(QTest::qWaitFor(condition, patience)) << "Waited in vain for " << what;
}

void moveTo(QPoint global)
{
    xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
    QTest::qWait(20);
}

QPoint centreOf(QWidget *control)
{
    return control->mapToGlobal(control->rect().center());
}

void clickOn(QWidget *control)
{
    clickAt(control, control->rect().center());
}

void clickAt(QWidget *control, QPoint place)
{
    ASSERT_TRUE(control->isVisible() && control->isEnabled())
        << control->objectName().toStdString() << " cannot be clicked";
    moveTo(control->mapToGlobal(place));
    xdotool({"click", "1"});
}

void drag(QPoint from, QPoint to)
{
    moveTo(from);
    xdotool({"mousedown", "1"});
    constexpr int steps = 5;
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    xdotool({"mouseup", "1"});
}

void key(const QString &keys)
{
    xdotool({"key", "--clearmodifiers", keys});
}

void typeInto(QWidget *box, const QString &text, const QString &shown)
{
    clickOn(box);
    waitUntil([box] { return box->hasFocus(); }, "the box to take the keyboard");
    key("ctrl+a");
    key("BackSpace");
    if (!text.isEmpty())
        xdotool({"type", "--delay", "5", "--", text});
    const QString expected = shown.isNull() ? text : shown;
    waitUntil([&] { return shownText(box) == expected; }, "the typed text");
    EXPECT_EQ(shownText(box), expected) << box->objectName().toStdString();
}

void pick(QWidget *comboBox, const QString &item)
{
    auto *combo = qobject_cast<QComboBox *>(comboBox);
    ASSERT_TRUE(combo);
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << combo->objectName().toStdString() << " does not offer " << item.toStdString();
    clickOn(combo);
    QAbstractItemView *list = combo->view();
    waitForScreen(list->window());
    clickAt(list->viewport(), list->visualRect(list->model()->index(index, combo->modelColumn())).center());
    waitUntil([&] { return !list->isVisible() && combo->currentIndex() == index; }, "the item to be picked");
}

void showTab(QWidget *tabWidget, int index)
{
    auto *tabs = qobject_cast<QTabWidget *>(tabWidget);
    ASSERT_TRUE(tabs);
    clickAt(tabs->tabBar(), tabs->tabBar()->tabRect(index).center());
    waitUntil([&] { return tabs->currentIndex() == index; }, "the tab to show");
}

void choose(QMainWindow *window, const QString &command)
{
    auto *action = window->findChild<QAction *>(command);
    ASSERT_TRUE(action) << "There is no such command: " << command.toStdString();
    ASSERT_TRUE(action->isEnabled()) << command.toStdString() << " cannot be chosen";
    if (QToolBar *toolbar = toolbarHolding(action)) {
        clickOn(toolbar->widgetForAction(action));
        return;
    }
    // From the item up to the menu bar.
    QMenuBar *bar = window->menuBar();
    QList<QAction *> path{action};
    while (!path.front()->associatedObjects().contains(bar)) {
        QMenu *menu = menuHolding(path.front());
        ASSERT_TRUE(menu) << command.toStdString() << " is in no menu";
        path.prepend(menu->menuAction());
    }
    clickAt(bar, bar->actionGeometry(path.takeFirst()).center());
    QMenu *open = path.isEmpty() ? nullptr : menuHolding(path.front());
    for (QAction *step : std::as_const(path)) {
        ASSERT_TRUE(open);
        waitForScreen(open);
        clickAt(open, open->actionGeometry(step).center());
        open = step->menu();
    }
}

void chooseFromPopUp(QWidget *control, QPoint place, QMainWindow *window, const QString &command)
{
    auto *action = window->findChild<QAction *>(command);
    ASSERT_TRUE(action) << "There is no such command: " << command.toStdString();
    QMenu *menu = menuHolding(action);
    ASSERT_TRUE(menu) << command.toStdString() << " is in no menu";
    moveTo(control->mapToGlobal(place));
    xdotool({"click", "3"});
    waitForScreen(menu);
    ASSERT_TRUE(action->isEnabled()) << command.toStdString() << " cannot be chosen";
    clickAt(menu, menu->actionGeometry(action).center());
}

QPoint centreOfRow(QAbstractItemView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    EXPECT_TRUE(index.isValid()) << "There is no row " << row;
    view->scrollTo(index);
    return view->viewport()->mapToGlobal(view->visualRect(index).center());
}

} // namespace ombrivel::hands
