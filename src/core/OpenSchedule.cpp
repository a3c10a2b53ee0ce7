#include "core/OpenSchedule.h"

#include "core/Context.h"
#include "platform/TextOrder.h"

#include <stdexcept>

namespace ombrivel {

namespace {

const QString selectSchedule = QStringLiteral("SELECT id, schedname FROM schedname ");

KnownSchedule scheduleFrom(const SqlRow &row)
{
    return {row.id(0), row.NullToEmpty(1)};
}

void tellAfterTransaction(Context &context, const QString &name)
{
    context.db.afterTransaction([&context, name] { context.prompter.warn(scheduleGoneText(name)); });
}

} // namespace

QString scheduleGoneText(const QString &name)
{
    return "The schedule '" + name + "' no longer exists. It may have been deleted on another computer.";
}

std::optional<KnownSchedule> findSchedule(Database &db, qint64 id)
{
    return db.readFirst(selectSchedule + "WHERE id = ?", {id}, scheduleFrom);
}

qint64 scheduleKeyNamed(Database &db, const QString &name)
{
    const std::optional<KnownSchedule> found =
        db.readFirst(selectSchedule + "WHERE schedname = ? ORDER BY id", {SqlQuote(name)}, scheduleFrom);
    return found ? found->id : 0;
}

void closeVanishedSchedule(Context &context)
{
    Session &session = context.session;
    const QString name = session.openScheduleName().trimmed();
    session.closeSchedule();
    session.gb_ScheduleChanged = false;
    session.gb_ScheduleVanished = true;
    tellAfterTransaction(context, name);
    throw ScheduleGone(name);
}

void reportVanishedSchedule(Context &context, const QString &name)
{
    tellAfterTransaction(context, name);
    throw ScheduleVanished(name);
}

QString lookUpOpenSchedule(Context &context)
{
    Session &session = context.session;
    if (!session.hasOpenSchedule())
        return {};
    const std::optional<KnownSchedule> found = findSchedule(context.db, session.openScheduleKey());
    if (!found)
        closeVanishedSchedule(context);
    // A rename that only changed letter case finds the same rows, and the session keeps its spelling.
    if (!sameText(found->name, session.openScheduleName())) {
        session.gb_ScheduleRenamed = true;
        session.setOpenSchedule(*found);
    }
    return session.openScheduleName();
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

ScheduleWrite::ScheduleWrite(Context &context)
    : m_context(context)
    , m_transaction(context.db)
{
    if (context.session.hasOpenSchedule())
        m_schedule = {context.session.openScheduleKey(), lookUpOpenSchedule(context)};
}

ScheduleWrite::ScheduleWrite(Context &context, const KnownSchedule &schedule)
    : m_context(context)
    , m_transaction(context.db)
{
    if (schedule.id == 0)
        throw std::invalid_argument("A write on the unnamed rows asks for them by name.");
    if (schedule.id == context.session.openScheduleKey()) {
        m_schedule = {schedule.id, lookUpOpenSchedule(context)};
        return;
    }
    const std::optional<KnownSchedule> found = findSchedule(context.db, schedule.id);
    if (!found)
        reportVanishedSchedule(context, schedule.name);
    m_schedule = *found;
}

ScheduleWrite::ScheduleWrite(Context &context, UnnamedRows)
    : m_context(context)
    , m_transaction(context.db)
{}

qint64 ScheduleWrite::insert(const QString &sql, const SqlValues &values) const
{
    return ScheduleRows(db()).insert(sql, values, boundName());
}

qint64 ScheduleWrite::update(const QString &sql, const SqlValues &values) const
{
    return ScheduleRows(db()).update(sql, values, boundName());
}

qint64 ScheduleWrite::remove(const QString &sql, const SqlValues &values) const
{
    return ScheduleRows(db()).remove(sql, values, boundName());
}

NamedValue ScheduleWrite::boundName() const
{
    return {QStringLiteral(":sname"), m_schedule.name};
}

Database &ScheduleWrite::db() const
{
    return m_context.db;
}

} // namespace ombrivel
