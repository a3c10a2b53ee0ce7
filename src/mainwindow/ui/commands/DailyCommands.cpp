#include "mainwindow/ui/commands/DailyCommands.h"

#include "employees/DeleteEmployee.h"
#include "mainwindow/ui/CommandTable.h"
#include "platform/DateFormat.h"
#include "schedule/ui/DailyWindow.h"
#include "schedule/ui/DateBar.h"

#include <QAction>

namespace ombrivel::commands {

namespace {

/// Null while the window is closed.
DailyWindow *dailyWindow(const MainWindow &window)
{
    return dynamic_cast<DailyWindow *>(window.child(Form::dailyflexgrid));
}

template <typename... Arguments>
void onDaily(MainWindow &window, void (DailyWindow::*command)(Arguments...), Arguments... arguments)
{
    if (DailyWindow *daily = dailyWindow(window))
        (daily->*command)(arguments...);
}

void onActiveDaily(MainWindow &window, void (DailyWindow::*command)())
{
    if (window.activeChild() == dailyWindow(window))
        onDaily(window, command);
}

} // namespace

void mnudailyschedule_Click(MainWindow &window)
{
    if (!window.IsFormLoaded(Form::dailyflexgrid))
        window.showChild(Form::dailyflexgrid);
}

void editEntry(MainWindow &window)
{
    onDaily(window, &DailyWindow::discardUndoAndEdit);
}

void editEntryFromToolbar(MainWindow &window)
{
    onActiveDaily(window, &DailyWindow::Command2_Click);
}

void deleteSelectedEntries(MainWindow &window)
{
    onDaily(window, &DailyWindow::Command3_Click);
}

void deleteEntriesFromToolbar(MainWindow &window)
{
    onActiveDaily(window, &DailyWindow::Command3_Click);
}

void mnudailygridrightclickcut_Click(MainWindow &window)
{
    onDaily(window, &DailyWindow::dailyflexgridcut, CutUndo::Discarded);
}

void mnudailygridrightclickcopy_Click(MainWindow &window)
{
    onDaily(window, &DailyWindow::dailyflexgridcopy);
}

void mnudailygridrightclickpaste_Click(MainWindow &window)
{
    onDaily(window, &DailyWindow::dailyflexgridpaste);
}

void mnudailygridrightclickselectall_Click(MainWindow &window)
{
    onDaily(window, &DailyWindow::dailyflexgridselectall);
}

void mnuaddtoschedulelistview_Click(MainWindow &window)
{
    onDaily(window, &DailyWindow::addfromlv_Click);
}

void mnuEmployeeEdit_Click(MainWindow &window)
{
    try {
        onDaily(window, &DailyWindow::editEmployee);
    } catch (const ReadFailure &failure) {
        window.context().prompter.warn("Error: " + QString::number(failure.number()) + ' '
                                       + failure.description());
    }
}

void mnudailygridlistviewedit_Click(MainWindow &window)
{
    onDaily(window, &DailyWindow::editEmployeeAndReload);
}

void mnudailygridlistviewaddnewemployee_Click(MainWindow &window)
{
    window.showModal(Form::EditStaffnew);
    onDaily(window, &DailyWindow::reloadChangedEmployees);
}

void deleteHighlightedEmployee(MainWindow &window)
{
    const DailyWindow *daily = dailyWindow(window);
    if (daily && deleteEmployee(window.context(), daily->highlightedEmployee()))
        window.mnurefresh_Click();
}

void ApplyDailySort(MainWindow &window, const QString &key)
{
    window.context().options.gs_DailySort = key;
    onDaily(window, &DailyWindow::upschedgrid);
}

void SetDateFormatMenuCaptions(MainWindow &window)
{
    const QDate today = window.context().today();
    const CommandSet &commands = window.commands();
    for (const Command &command : commandTable()) {
        if (command.menu == std::string_view("mnudaterightclick") && command.handler)
            commands.action(command.name)->setText(formatDate(today, QString(command.caption)));
    }
    QAction *shortDate = commands.action("mnushortdate");
    shortDate->setText(shortDate->text() + "  <Short Date>");
    QAction *longDate = commands.action("mnulongdate");
    longDate->setText(longDate->text() + "  <Long Date>");
}

void setDateFormat(MainWindow &window, ToolDateFormat format)
{
    window.context().options.tooldateformat = format;
    window.dateBar().applyFormat();
}

} // namespace ombrivel::commands
