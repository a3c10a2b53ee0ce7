#include "schedulefiles/EntryCopies.h"

#include "core/Database.h"

namespace ombrivel {

void copyEntriesInto(Database &db, const QString &target, const QString &clauses, SqlValues values)
{
    const QString fields =
        "personid, lname, fname, sday, strttime, endtime, position, shift, section, comment";
    values.insert(values.begin(), SqlQuote(target));
    db.InsertRecs(QString("INSERT INTO sched (%1, sname) SELECT %1, ? FROM sched ").arg(fields) + clauses,
                  values);
}

} // namespace ombrivel
