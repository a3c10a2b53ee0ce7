#include "tools/SchedulerInput.h"

#include "core/Context.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

std::vector<OpenEntry> readOpenEntries(Database &db, const QString &sname, DateRange days)
{
    // The plus keeps the engine from walking the open entries of all schedules.
    return db.OpenRecordsetSql("SELECT schedid, sday, strttime, endtime, position, shift FROM sched "
                               "WHERE sname = ? AND sday BETWEEN ? AND ? AND +personid = ? ORDER BY schedid",
                               {SqlQuote(sname), days.first, days.last, unassignedId}, [](const SqlRow &row) {
                                   return OpenEntry{row.id(0),
                                                    row.date(1),
                                                    {row.dateTime(2), row.dateTime(3)},
                                                    row.optional(4, &SqlRow::NullToEmpty),
                                                    row.optional(5, &SqlRow::NullToEmpty)};
                               });
}

QHash<QString, std::vector<qint64>> readHolders(Database &db)
{
    QHash<QString, std::vector<qint64>> holders;
    db.forEachRow("SELECT personid, primpos FROM person WHERE active <> 0 AND primpos IS NOT NULL "
                  "UNION SELECT personid, position FROM qualifications JOIN person USING (personid) "
                  "WHERE active <> 0 AND position IS NOT NULL ORDER BY 1, 2",
                  {}, [&](const SqlRow &row) { holders[textKey(row.NullToEmpty(1))].push_back(row.id(0)); });
    return holders;
}

std::vector<Wish> readWishes(Database &db)
{
    return db.OpenRecordsetSql(
        "SELECT personid, sday, shift, coalesce(nullif(trim(position), ''), primpos) AS wanted "
        "FROM desiredshift JOIN person USING (personid) "
        "WHERE active <> 0 AND shift IS NOT NULL AND wanted IS NOT NULL ORDER BY id",
        {}, [](const SqlRow &row) {
            return Wish{row.id(0), row.integer(1), row.NullToEmpty(2), row.NullToEmpty(3)};
        });
}

} // namespace

SchedulerInput SchedulerInput::read(Context &context, DateRange days)
{
    return {readOpenEntries(context.db, context.session.openScheduleName(), days),
            readPersons(context.db, Staff::Active), readHolders(context.db), readWishes(context.db)};
}

} // namespace ombrivel
