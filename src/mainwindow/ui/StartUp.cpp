#include "mainwindow/ui/StartUp.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "core/OptionStore.h"
#include "core/OptionTable.h"
#include "mainwindow/DataLocation.h"
#include "mainwindow/DataUpToDate.h"
#include "mainwindow/ui/ArtworkDialogs.h"
#include "mainwindow/ui/DefaultGeometry.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/Locks.h"
#include "schedulefiles/ScheduleFiles.h"
#include "widgets/Look.h"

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

/// While it lives, the start waits for another computer's long write, with the splash and the busy pointer,
/// before it gives up and says that the other computer is still writing.
class PatientStart
{
public:
    explicit PatientStart(MainWindow &window)
        : m_wait(window.context().db, [this, &window] {
            if (m_splash)
                return;
            m_splash = std::make_unique<Splash>(window);
            m_splash->showWhileWaiting();
            // Once the splash is there, so that it takes the pointer as well.
            m_busy.emplace();
        })
    {}
    Q_DISABLE_COPY_MOVE(PatientStart)

private:
    std::unique_ptr<Splash> m_splash;
    std::optional<ScopedCursor> m_busy;
    StartWait m_wait; ///< Ends first, before the splash goes.
};

void showLastSchedule(MainWindow &window)
{
    Context &context = window.context();
    const OptionRows rows(context.db, "currentschedule");
    // Known before the daily window loads, which thus reads its day only once. The option holds a name, whose
    // key is looked up: a schedule deleted since on another computer is said to be gone, and none is open.
    const QString lastName = rows.value("currentschedule").value_or(QString()).trimmed();
    context.session.closeSchedule();
    if (!lastName.isEmpty()) {
        if (const qint64 id = scheduleKeyNamed(context.db, lastName); id != 0)
            (void)openSchedule(context, id);
        else
            context.prompter.warn(scheduleGoneText(lastName));
    }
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

    {
        const PatientStart patient(window);
        openData(context, {.chooseForThisRun = [&] { window.showModal(Form::SetDataLocationStart); },
                           .chooseForNextRun = [&] { window.showModal(Form::SetDataLocation); }});
    }
    askForPassword(window);

    context.session.gdt_CurrentDate = context.today();
    {
        const PatientStart patient(window);
        prepareData(context);
    }
    window.loadBars();
    showLastSchedule(window);
}

} // namespace ombrivel
