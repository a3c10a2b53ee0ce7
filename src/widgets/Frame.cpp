#include "widgets/Frame.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"

namespace ombrivel {

bool Frame::attempt(const std::function<void()> &command, Edge edge)
{
    bool completed = false;
    const bool outermost = m_runningCommands == 0;
    ++m_runningCommands;
    try {
        if (outermost && edge == Edge::LooksUp)
            lookUpOpenSchedule(context());
        else if (outermost && edge == Edge::Follows)
            (void)followOpenSchedule(context());
        command();
        completed = true;
    } catch (const ReportedFailure &) {
        // The user has been told.
    } catch (const ProgramEnd &) {
        endProgram();
    } catch (const std::exception &failure) {
        context().prompter.critical(QString::fromUtf8(failure.what()));
    }
    --m_runningCommands;
    commandEnded();
    return completed;
}

void Frame::refreshAfterEntriesChanged()
{
    mnurefresh_Click();
    if (IsFormLoaded(Form::dailyflexgrid) && activeChild() != child(Form::dailyflexgrid))
        updailyflexform();
}

} // namespace ombrivel
