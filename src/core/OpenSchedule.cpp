#include "core/OpenSchedule.h"

#include "core/Context.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

struct ScheduleRow
{
    qint64 id = 0;
    QString name;
};

const QString selectSchedule = QStringLiteral("SELECT id, schedname FROM schedname ");

ScheduleRow scheduleFrom(const SqlRow &row)
{
    return {row.id(0), row.NullToEmpty(1)};
}

std::optional<ScheduleRow> scheduleNamed(Database &db, const QString &name)
{
    return db.readFirst(selectSchedule + "WHERE schedname = ? ORDER BY id", {SqlQuote(name)}, scheduleFrom);
}

/// By its key, unless the session's name was set without one.
std::optional<ScheduleRow> findOpenSchedule(Context &context)
{
    const Session &session = context.session;
    if (session.openScheduleKey() != 0)
        return context.db.readFirst(selectSchedule + "WHERE id = ?", {session.openScheduleKey()},
                                    scheduleFrom);
    return scheduleNamed(context.db, session.gs_CurrentSchedule);
}

void tellAfterTransaction(Context &context, const QString &name)
{
    context.db.afterTransaction([&context, name] { context.prompter.warn(scheduleGoneText(name)); });
}

/// The name that the session is to show for the schedule found.
QString nameToShow(const Session &session, const ScheduleRow &found)
{
    // A rename that only changed letter case finds the same rows, and the session keeps its spelling.
    return sameText(found.name, SqlQuote(session.gs_CurrentSchedule)) ? session.gs_CurrentSchedule
                                                                      : found.name;
}

bool isOpenSchedule(const Session &session, const QString &name)
{
    return session.hasOpenSchedule() && sameText(SqlQuote(name), SqlQuote(session.gs_CurrentSchedule));
}

} // namespace

void closeVanishedSchedule(Context &context)
{
    Session &session = context.session;
    const QString name = session.gs_CurrentSchedule.trimmed();
    session.setOpenSchedule(0, QString());
    session.gb_ScheduleChanged = false;
    session.gb_ScheduleVanished = true;
    tellAfterTransaction(context, name);
    throw ScheduleGone(name);
}

QString scheduleGoneText(const QString &name)
{
    return "The schedule '" + name + "' no longer exists. It may have been deleted on another computer.";
}

QString lookUpOpenSchedule(Context &context)
{
    Session &session = context.session;
    if (!session.hasOpenSchedule())
        return {};
    const std::optional<ScheduleRow> found = findOpenSchedule(context);
    if (!found)
        closeVanishedSchedule(context);
    const QString name = nameToShow(session, *found);
    if (name != session.gs_CurrentSchedule)
        session.gb_ScheduleRenamed = true;
    session.setOpenSchedule(found->id, name);
    return name;
}

std::optional<QString> currentOpenScheduleName(Context &context)
{
    if (!context.session.hasOpenSchedule())
        return QString();
    const std::optional<ScheduleRow> found = findOpenSchedule(context);
    return found ? std::optional(nameToShow(context.session, *found)) : std::nullopt;
}

bool followOpenSchedule(Context &context)
{
    try {
        lookUpOpenSchedule(context);
        return true;
    } catch (const ScheduleGone &) {
        return false;
    }
}

qint64 scheduleKeyNamed(Database &db, const QString &name)
{
    const std::optional<ScheduleRow> found = scheduleNamed(db, name);
    return found ? found->id : 0;
}

qint64 lookUpScheduleKey(Context &context, const QString &name)
{
    if (isOpenSchedule(context.session, name))
        return followOpenSchedule(context) ? context.session.openScheduleKey() : 0;
    const qint64 id = scheduleKeyNamed(context.db, name);
    if (id == 0)
        tellAfterTransaction(context, SqlQuote(name));
    return id;
}

QString lookUpScheduleName(Context &context, qint64 id, const QString &formerName)
{
    if (id != 0 && id == context.session.openScheduleKey())
        return lookUpOpenSchedule(context);
    const std::optional<ScheduleRow> found =
        context.db.readFirst(selectSchedule + "WHERE id = ?", {id}, scheduleFrom);
    if (!found) {
        tellAfterTransaction(context, SqlQuote(formerName));
        throw ReportedFailure(0, scheduleGoneText(SqlQuote(formerName)));
    }
    return found->name;
}

} // namespace ombrivel
