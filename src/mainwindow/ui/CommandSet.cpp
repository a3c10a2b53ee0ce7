#include "mainwindow/ui/CommandSet.h"

#include "core/Context.h"
#include "mainwindow/ui/CommandTable.h"
#include "mainwindow/ui/MainWindow.h"
#include "widgets/Controls.h"
#include "widgets/Look.h"

#include <QMenuBar>
#include <QToolBar>

namespace ombrivel {

namespace {

bool isIn(const Command &command, std::string_view place)
{
    return command.menu == place;
}

bool isSeparator(const Command &command)
{
    return command.caption == std::string_view("-");
}

bool isMenu(const Command &command)
{
    // The list of windows has no rows: it is filled as it opens.
    return command.name == std::string_view("mnuWList")
           || std::ranges::any_of(commandTable(),
                                  [&](const Command &other) { return isIn(other, command.name); });
}

} // namespace

CommandSet::CommandSet(MainWindow &window)
    : m_window(window)
{}

void CommandSet::buildMenus()
{
    for (const Command &command : commandTable()) {
        if (isMenu(command))
            addMenu(command);
        else if (!isIn(command, toolbarPlace))
            addItem(command, menu(command.menu));
    }
}

void CommandSet::BuildToolbar(QToolBar *toolbar)
{
    for (const Command &command : commandTable()) {
        if (!isIn(command, toolbarPlace))
            continue;
        if (isSeparator(command))
            toolbar->addSeparator();
        else
            addItem(command, toolbar)->setIcon(icon(command.name));
    }
}

void CommandSet::addMenu(const Command &command)
{
    auto *made = named<QMenu>(command.name, command.caption, &m_window);
    m_menus.insert(command.name, made);
    if (isIn(command, menuBarPlace))
        m_window.menuBar()->addMenu(made);
    else if (!isIn(command, popUpPlace))
        menu(command.menu)->addMenu(made);
}

QAction *CommandSet::addItem(const Command &command, QWidget *holder)
{
    auto *made = named<QAction>(command.name, isSeparator(command) ? "" : command.caption, holder);
    made->setSeparator(isSeparator(command));
    holder->addAction(made);
    QObject::connect(made, &QAction::triggered, &m_window, [this, &command] { run(command.name); });
    update(*m_items.insert(command.name, {&command, made}));
    return made;
}

void CommandSet::applyRights()
{
    for (const Item &item : std::as_const(m_items))
        update(item);
}

QAction *CommandSet::action(const QString &name) const
{
    Q_ASSERT_X(m_items.contains(name), "CommandSet", qPrintable(name));
    return m_items.value(name).action;
}

QMenu *CommandSet::menu(const QString &name) const
{
    Q_ASSERT_X(m_menus.contains(name), "CommandSet", qPrintable(name));
    return m_menus.value(name);
}

void CommandSet::setEnabled(const QString &name, bool enabled)
{
    Q_ASSERT_X(m_items.contains(name), "CommandSet", qPrintable(name));
    Item &item = m_items[name];
    item.stateAllows = enabled;
    update(item);
}

void CommandSet::setChecked(const QString &name, bool checked)
{
    action(name)->setCheckable(true);
    action(name)->setChecked(checked);
}

void CommandSet::update(const Item &item) const
{
    const Command &command = *item.command;
    const bool permitted = isIn(command, toolbarPlace) || m_window.context().rights.allows(command.right);
    item.action->setEnabled(command.handler && item.stateAllows && permitted);
}

void CommandSet::run(const QString &name)
{
    Q_ASSERT_X(m_items.contains(name), "CommandSet", qPrintable(name));
    const Command &command = *m_items.value(name).command;
    // The exit stores whatever has become of the open schedule, and must not stop at its having gone. New
    // needs no open schedule: once told that it has gone, the user goes on to make one.
    Frame::Edge edge = Frame::Edge::LooksUp;
    if (name == QLatin1String("mnuFExit"))
        edge = Frame::Edge::AsIs;
    else if (name == QLatin1String("mnunew") || name == QLatin1String("new"))
        edge = Frame::Edge::Follows;
    m_window.attempt(
        [&] {
            if (!command.handler || !m_window.context().require(command.right))
                return;
            if (isIn(command, toolbarPlace))
                runFromToolbar(command);
            else
                command.handler(m_window);
        },
        edge);
}

void CommandSet::runFromToolbar(const Command &command)
{
    try {
        command.handler(m_window);
    } catch (const ReadFailure &failure) {
        m_window.context().prompter.critical(
            QString("Error occurred loading '") + command.name + "' from toolbar. Error: "
                + QString::number(failure.number()) + "  " + failure.description(),
            "Ombrivel System Error");
    }
}

} // namespace ombrivel
