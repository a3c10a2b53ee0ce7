#include "core/Context.h"

#include "core/DataFile.h"

#include <QDateTime>

namespace ombrivel {

WallTime systemTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time()};
}

Context::Context(Prompter &prompter, UserSettings settings, Clock now)
    : prompter(prompter)
    , settings(std::move(settings))
    , now(std::move(now))
    , db(prompter, session, databasePassword(this->settings))
{}

DateRange Context::weekOf(QDate day) const
{
    return ombrivel::weekOf(day, options.gs_WeekStartDay);
}

bool Context::require(Right right) const
{
    if (!rights.allows(right))
        ShowNoPermission(prompter);
    return rights.allows(right);
}

bool Context::requireOpenSchedule()
{
    if (!session.hasOpenSchedule()) {
        prompter.inform("No schedule file is open.");
        return false;
    }
    return true;
}

} // namespace ombrivel
