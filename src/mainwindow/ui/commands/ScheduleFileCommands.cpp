#include "mainwindow/ui/commands/ScheduleFileCommands.h"

#include "core/OpenSchedule.h"
#include "mainwindow/ui/MainWindow.h"
#include "schedulefiles/DefaultSchedule.h"
#include "schedulefiles/DeleteDay.h"
#include "schedulefiles/Undo.h"

namespace ombrivel::commands {

namespace {

/// Shows a dialog that leaves the open schedule for another. While one is open, `question` comes first, with
/// that schedule's name in place of "%1".
void leaveScheduleBy(MainWindow &window, Form dialog, const QString &question, const QString &title)
{
    Context &context = window.context();
    ClearUndo(context);
    if (!context.session.hasOpenSchedule()
        || context.prompter.confirm(question.arg(context.session.openScheduleName().trimmed()),
                                    Icon::Information, title))
        window.showModal(dialog);
}

} // namespace

void mnunew_Click(MainWindow &window)
{
    leaveScheduleBy(window, Form::opennew,
                    "Your current schedule file '%1' contains all of your daily schedules. To create new "
                    "daily schedules within this file simply click the day button on the toolbar. Most "
                    "businesses require only a single schedule file.\n\n"
                    "You are about to create a new schedule file. This might be useful for scheduling "
                    "employees at different locations or for special holiday schedules. Would you like to "
                    "continue and create a new schedule file?",
                    "Create New Schedule File");
}

void mnusaveas_Click(MainWindow &window)
{
    leaveScheduleBy(
        window, Form::SaveAs,
        "The current open schedule file is '%1'. Save As will create a new schedule file. Continue?",
        "Save Schedule As");
}

void mnudeleteschedule_Click(MainWindow &window)
{
    Context &context = window.context();
    ClearUndo(context);
    window.showModal(Form::deletesched);
    // Deleted here, the chooser follows at once; deleted on another computer, once the command has ended.
    if (followOpenSchedule(context) && !context.session.hasOpenSchedule())
        window.showModal(Form::Openfrm);
}

void mnuEditUndo_Click(MainWindow &window)
{
    if (RestoreUndo(window.context()))
        window.refreshAfterEntriesChanged();
}

void mnudeleteday_Click(MainWindow &window)
{
    if (deleteCurrentDay(window.context()))
        window.datechange(window.context().session.gdt_CurrentDate);
}

void mnusaveasdefault_Click(MainWindow &window)
{
    saveAsDefaultSchedule(window.context());
}

void mnugetdefaultsched_Click(MainWindow &window)
{
    if (getDefaultSchedule(window.context()))
        window.updailyflexform();
}

} // namespace ombrivel::commands
