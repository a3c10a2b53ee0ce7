#include "schedule/WeekOverview.h"

#include "core/Context.h"
#include "core/Person.h"
#include "platform/DateFormat.h"
#include "platform/NumberFormat.h"
#include "platform/TextOrder.h"

#include <QHash>

#include <algorithm>

namespace ombrivel {

namespace {

struct WeekEntry
{
    qint64 dayIndex;
    TimeSpan span;
    QString shift;
};

QHash<qint64, std::vector<WeekEntry>> readEntriesByPerson(Context &context, DateRange week)
{
    QHash<qint64, std::vector<WeekEntry>> entries;
    context.db.forEachRow(
        "SELECT personid, sday, strttime, endtime, shift FROM sched "
        "WHERE sname = ? AND sday BETWEEN ? AND ? ORDER BY sday, strttime, schedid",
        {SqlQuote(context.session.gs_CurrentSchedule), week.first, week.last}, [&](const SqlRow &row) {
            if (const QDate day = row.date(1); week.contains(day)) {
                entries[row.id(0)].push_back(
                    {week.first.daysTo(day), {row.dateTime(2), row.dateTime(3)}, row.NullToEmpty(4)});
            }
        });
    return entries;
}

QString entryText(const WeekEntry &entry)
{
    constexpr QStringView clock = u"HH:MM AMPM";
    return entry.shift + '\n' + formatDateTime(entry.span.start, clock) + '-'
           + formatDateTime(entry.span.end, clock);
}

WeekOverviewRow rowOf(const Person &employee, const std::vector<WeekEntry> &entries,
                      const std::optional<QString> &shift)
{
    WeekOverviewRow row{.personid = employee.personid,
                        .name = employee.fname.isEmpty() ? employee.lname
                                                         : employee.lname + ", " + employee.fname};
    qint64 minutes = 0;
    for (const WeekEntry &entry : entries) {
        minutes += entry.span.minutes();
        if (!shift || sameText(entry.shift, QStringView(*shift).trimmed()))
            row.days.at(entry.dayIndex).append(entryText(entry));
    }
    if (!std::ranges::all_of(row.days, &QStringList::isEmpty))
        row.hours = formatDecimal(hoursOf(minutes).toDouble());
    return row;
}

} // namespace

std::vector<WeekOverviewRow> readWeekOverview(Context &context, DateRange week, const WeekFilter &filter)
{
    QHash<qint64, std::vector<WeekEntry>> entries = readEntriesByPerson(context, week);
    std::vector<WeekOverviewRow> rows;
    for (const Person &employee : readPersons(context.db, Staff::Active)) {
        if (!filter.personid || employee.personid == *filter.personid)
            rows.push_back(rowOf(employee, entries[employee.personid], filter.shift));
    }
    return rows;
}

} // namespace ombrivel
