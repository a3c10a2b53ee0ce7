#include "schedulefiles/EntryCopies.h"

#include "core/OpenSchedule.h"

namespace ombrivel {

void copyEntriesInto(const ScheduleWrite &from, const QString &target, const QString &clauses,
                     SqlValues values)
{
    const QString fields =
        "personid, lname, fname, sday, strttime, endtime, position, shift, section, comment";
    values.insert(values.begin(), SqlQuote(target));
    from.insert(
        QString("INSERT INTO sched (%1, sname) SELECT %1, ? FROM sched WHERE sname = :sname ").arg(fields)
            + clauses,
        values);
}

} // namespace ombrivel
