#include "mainwindow/ui/StartUp.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "core/OptionStore.h"
#include "core/OptionTable.h"
#include "core/Upgrade.h"
#include "core/Version.h"
#include "mainwindow/DataLocation.h"
#include "mainwindow/ui/DefaultGeometry.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/DateFormat.h"
#include "platform/Locks.h"
#include "schedulefiles/Undo.h"

namespace ombrivel {

namespace {

void countRun(Context &context)
{
    context.session.gl_NumRun = context.settings.GetSettingDword("NumRun") + 1;
    context.settings.SaveSetting("NumRun", QString::number(context.session.gl_NumRun));
}

void refuseSecondCopy(Context &context, SeatFile &soleCopy)
{
    if (soleCopy.isUsable() && !soleCopy.takeAllSeats()) {
        context.prompter.inform("Ombrivel is already running.");
        throw ProgramEnd();
    }
}

void askForPassword(MainWindow &window)
{
    Context &context = window.context();
    if (GetOption(context.db, "passwordowner").trimmed().isEmpty())
        return;
    context.session.gb_PasswordOK = false;
    window.showModal(Form::enterpassword);
    if (!context.session.gb_PasswordOK)
        throw ProgramEnd();
}

void loadOptions(Context &context)
{
    getoptions(context);
    SetDefaultReportOptions(context.options);
    LoadReportOptions(context);
}

void bringDataUpToDate(Context &context)
{
    context.session.gs_VersionText = programVersion().toString();

    Transaction transaction(context.db);
    FixOvernightEndTimes(context.db);
    SetOption(context.db, "gs_versionnumber", context.session.gs_VersionText);
    SetOption(context.db, "DateofLastRun", formatDate(context.today()));
    ClearUndo(context);
    transaction.commit();

    UpgradeSchema(context);
}

void showLastSchedule(MainWindow &window)
{
    Context &context = window.context();
    const OptionRows rows(context.db, "currentschedule");
    // Known before the daily window loads, which thus reads its day only once. The option holds a name, whose
    // key is looked up: a schedule deleted since on another computer is said to be gone, and none is open.
    context.session.setOpenSchedule(0, rows.value("currentschedule").value_or(QString()).trimmed());
    (void)followOpenSchedule(context);
    context.session.gb_ScheduleVanished = false;
    window.updailyflexform();

    showAsLastTime(window, context.options);
    window.showChild(Form::dailyflexgrid);

    if (!rows.contains("currentschedule"))
        context.prompter.inform("There is no schedule open.");
    if (!context.session.hasOpenSchedule())
        window.attempt([&] { window.showModal(Form::Openfrm); });
}

} // namespace

void startUp(MainWindow &window, SeatFile &soleCopy)
{
    Context &context = window.context();
    countRun(context);
    refuseSecondCopy(context, soleCopy);
    window.showModal(Form::testsplash);

    openData(context, {.chooseForThisRun = [&] { window.showModal(Form::SetDataLocationStart); },
                       .chooseForNextRun = [&] { window.showModal(Form::SetDataLocation); }});
    askForPassword(window);

    context.session.gdt_CurrentDate = context.today();
    loadOptions(context);
    bringDataUpToDate(context);
    window.loadBars();
    showLastSchedule(window);
}

} // namespace ombrivel
