#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace ombrivel {

class MainWindow;
struct Command;

/// The menus, pop-up menus and toolbar buttons, made from the command table.
class CommandSet
{
public:
    explicit CommandSet(MainWindow &window);

    void buildMenus();
    void BuildToolbar(QToolBar *toolbar);
    /// Disables the menu items whose right this run lacks. Toolbar buttons stay enabled and refuse instead.
    void applyRights();

    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;

    void setEnabled(const QString &name, bool enabled);
    void setChecked(const QString &name, bool checked);

    /// Tests the command's right and runs it, at the command's edge.
    void run(const QString &name);

private:
    struct Item
    {
        const Command *command = nullptr;
        QAction *action = nullptr;
        bool stateAllows = true;
    };

    void addMenu(const Command &command);
    QAction *addItem(const Command &command, QWidget *holder);
    void update(const Item &item) const;
    void runFromToolbar(const Command &command);

    MainWindow &m_window;
    QHash<QString, Item> m_items;
    QHash<QString, QMenu *> m_menus;
};

} // namespace ombrivel
