#include "core/Entry.h"

#include "core/Database.h"
#include "core/OpenSchedule.h"

namespace ombrivel {

namespace {

const QString storedFields = QStringLiteral(
    "personid, lname, fname, sday, strttime, endtime, position, shift, section, comment, sname");

Entry entryFrom(const SqlRow &row)
{
    return {row.id(0),          row.id(1),          row.NullToEmpty(2),  row.NullToEmpty(3),
            row.date(4),        row.dateTime(5),    row.dateTime(6),     row.NullToEmpty(7),
            row.NullToEmpty(8), row.NullToEmpty(9), row.NullToEmpty(10), row.NullToEmpty(11)};
}

QString orderWithinDay(const QString &sort)
{
    if (sort == "position")
        return "position, strttime, lname, schedid";
    if (sort == "shift")
        return "shift, strttime, lname, schedid";
    if (sort == "employee")
        return "lname, fname, strttime, schedid";
    if (sort == "section")
        return "section, position, strttime, schedid";
    if (sort == "starttime")
        return "strftime('%H:%M', strttime), lname, schedid";
    return "schedid";
}

} // namespace

std::vector<Entry> readEntries(Database &db, const QString &clauses, const SqlValues &values)
{
    return db.OpenRecordsetSql("SELECT schedid, " + storedFields + " FROM sched " + clauses, values,
                               entryFrom);
}

std::optional<Entry> readEntry(Database &db, qint64 schedid)
{
    std::vector<Entry> found = readEntries(db, "WHERE schedid = ?", {schedid});
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::vector<Entry> readDailyEntries(Database &db, const QString &sname, DateRange days, const QString &sort)
{
    return readEntries(db, "WHERE sname = ? AND sday BETWEEN ? AND ? ORDER BY sday, " + orderWithinDay(sort),
                       {SqlQuote(sname), days.first, days.last});
}

qint64 insertEntry(const ScheduleWrite &write, const Entry &entry)
{
    return write.insert("INSERT INTO sched (" + storedFields
                            + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, :sname)",
                        {entry.personid, SqlQuote(entry.lname), SqlQuote(entry.fname), entry.sday,
                         entry.strttime, entry.endtime, SqlQuote(entry.position), SqlQuote(entry.shift),
                         SqlQuote(entry.section), SqlQuote(entry.comment)});
}

qint64 repairEndTimes(Database &db)
{
    // The calendar's last day has no next day to move an end to.
    return ScheduleRows(db).update("UPDATE sched SET endtime = datetime(endtime, '+1 day') "
                                   "WHERE endtime < strttime AND datetime(endtime) < datetime(strttime) "
                                   "AND endtime < ?",
                                   {lastStoredDay()});
}

} // namespace ombrivel
