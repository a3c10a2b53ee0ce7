#include "schedulefiles/NamedSchedules.h"

#include "core/Database.h"

namespace ombrivel {

namespace {

const QString selectSchedules = QStringLiteral("SELECT id, schedname, comment FROM schedname ");

NamedSchedule scheduleFrom(const SqlRow &row)
{
    return {row.id(0), row.NullToEmpty(1), row.NullToEmpty(2)};
}

} // namespace

std::vector<NamedSchedule> readNamedSchedules(Database &db)
{
    return db.OpenRecordsetSql(selectSchedules + "ORDER BY schedname, id", {}, scheduleFrom);
}

std::optional<NamedSchedule> readNamedSchedule(Database &db, qint64 id)
{
    return db.readFirst(selectSchedules + "WHERE id = ?", {id}, scheduleFrom);
}

std::vector<NamedSchedule> schedulesNamed(Database &db, const QString &name)
{
    return db.OpenRecordsetSql(selectSchedules + "WHERE schedname = ? ORDER BY id", {SqlQuote(name)},
                               scheduleFrom);
}

std::optional<ScheduleSummary> summarizeSchedule(Database &db, qint64 id)
{
    const std::optional<NamedSchedule> schedule = readNamedSchedule(db, id);
    if (!schedule)
        return std::nullopt;
    return db.readFirst("SELECT count(*), min(sday), max(sday) FROM sched WHERE sname = ?", {schedule->name},
                        [&](const SqlRow &row) {
                            return ScheduleSummary{schedule->name, row.id(0), row.date(1), row.date(2)};
                        });
}

} // namespace ombrivel
