#include "mainwindow/ui/ShutDown.h"

#include "core/Context.h"
#include "core/OptionStore.h"
#include "core/OptionTable.h"
#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/MainWindow.h"
#include "schedulefiles/ScheduleFiles.h"
#include "widgets/FormPosition.h"
#include "widgets/Look.h"

namespace ombrivel {

namespace {

constexpr int runsBetweenBackupReminders = 15;

/// Entries made with no schedule open get a name or are deleted. False when the user cancels.
bool settleUnnamedEntries(MainWindow &window)
{
    Context &context = window.context();
    if (context.session.hasOpenSchedule() || !context.session.gb_ScheduleChanged)
        return true;

    const Answer answer =
        context.prompter.ask("You need to give the schedule a name in order to save it. Save schedule?",
                             Buttons::YesNoCancel, Icon::Exclamation);
    if (answer == Answer::No)
        window.attempt([&] { deleteUnnamedEntries(context.db); });
    return answer == Answer::No || (answer == Answer::Yes && window.showModal(Form::SaveAs));
}

void saveMainPlacement(Database &db, const Placement &placement)
{
    const auto store = [&](const char *name, auto value) {
        if (value)
            UpdateOption(db, name, QString::number(int(*value)));
    };
    store("mainx", placement.x);
    store("mainy", placement.y);
    store("mainheight", placement.height);
    store("mainwidth", placement.width);
    store("mainstate", placement.state);
}

void saveState(MainWindow &window, bool restartReminderCount)
{
    Context &context = window.context();
    const ScopedCursor busy;
    Transaction transaction(context.db);
    saveMainPlacement(context.db, placementOf(window));
    if (restartReminderCount)
        UpdateOption(context.db, "nrunsincebackup", "0");
    saveOptions(context);
    transaction.commit();
}

void remindOfBackup(MainWindow &window)
{
    if (window.context().prompter.confirm(
            "Halvenor highly recommends backing up your data to avoid any accidental "
            "data loss. Would you like to backup now?",
            Icon::Information))
        window.runCommand("mnubackup");
}

} // namespace

bool shutDown(MainWindow &window)
{
    Context &context = window.context();
    if (!context.rights.allows(Right::Schedule) && !context.rights.allows(Right::Employee))
        context.session.gb_Quitting = true;
    if (context.session.gb_Quitting)
        return true;
    if (!settleUnnamedEntries(window))
        return false;

    // The windows hand their fonts back to the options as they close.
    window.childArea().closeAll();
    window.saveBars();

    const bool remind = context.options.gi_RunsSinceBackup >= runsBetweenBackupReminders
                        && context.rights.allows(Right::Schedule);
    window.attempt([&] { saveState(window, remind); });
    if (remind)
        remindOfBackup(window);
    return true;
}

} // namespace ombrivel
