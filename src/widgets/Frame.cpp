#include "widgets/Frame.h"

#include "core/Context.h"

namespace ombrivel {

bool Frame::attempt(const std::function<void()> &command)
{
    bool completed = false;
    ++m_runningCommands;
    try {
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
