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
        {SqlQuote(context.session.openScheduleName()), week.first, week.last}, [&](const SqlRow &row) {
            if (const QDate day = row.date(1); week.contains(day)) {
                entries[row.id(0)].push_back(
                    {week.first.daysTo(day), {row.dateTime(2), row.dateTime(3)}, row.NullToEmpty(4)});
            }
        });
    return entries;
}

/// Writes the times of entries. A week holds thousands of entries but a handful of distinct spans, so each
/// is written once; it lives for one read, so it never outlasts the data.
class SpanTexts
{
public:
    const QString &of(TimeSpan span)
    {
        const std::pair key{secondOfDay(span.start), secondOfDay(span.end)};
        auto found = m_texts.find(key);
        if (found == m_texts.end()) {
            constexpr QStringView clock = u"HH:MM AMPM";
            found = m_texts.insert(key,
                                   formatDateTime(span.start, clock) + '-' + formatDateTime(span.end, clock));
        }
        return *found;
    }

private:
    /// The text depends on nothing but the time of day; -1 stands for an empty moment.
    static int secondOfDay(WallTime moment)
    {
        return moment.isValid() ? moment.time().msecsSinceStartOfDay() / 1000 : -1;
    }

    QHash<std::pair<int, int>, QString> m_texts;
};

QString entryText(const WeekEntry &entry, SpanTexts &spans)
{
    return entry.shift + '\n' + spans.of(entry.span);
}

WeekOverviewRow rowOf(const Person &employee, const std::vector<WeekEntry> &entries,
                      const std::optional<QString> &shift, SpanTexts &spans)
{
    WeekOverviewRow row{.personid = employee.personid,
                        .name = employee.fname.isEmpty() ? employee.lname
                                                         : employee.lname + ", " + employee.fname};
    qint64 minutes = 0;
    for (const WeekEntry &entry : entries) {
        minutes += entry.span.minutes();
        if (!shift || sameText(entry.shift, QStringView(*shift).trimmed()))
            row.days.at(entry.dayIndex).append(entryText(entry, spans));
    }
    if (!std::ranges::all_of(row.days, &QStringList::isEmpty))
        row.hours = formatDecimal(hoursOf(minutes).toDouble());
    return row;
}

} // namespace

WeekStaff readWeekStaff(Database &db)
{
    WeekStaff staff;
    db.forEachRow("SELECT personid, lname, fname, lname IS NOT NULL AND fname IS NOT NULL FROM person "
                  "WHERE active <> 0 ORDER BY lname, fname, personid",
                  {}, [&staff](const SqlRow &row) {
                      staff.active.push_back(
                          {.personid = row.id(0), .lname = row.NullToEmpty(1), .fname = row.NullToEmpty(2)});
                      if (row.boolean(3))
                          staff.named.push_back(staff.active.back());
                  });
    return staff;
}

std::vector<WeekOverviewRow> readWeekOverview(Context &context, DateRange week, const WeekFilter &filter)
{
    return readWeekOverview(context, week, filter, readWeekStaff(context.db).active);
}

std::vector<WeekOverviewRow> readWeekOverview(Context &context, DateRange week, const WeekFilter &filter,
                                              std::span<const Person> staff)
{
    QHash<qint64, std::vector<WeekEntry>> entries = readEntriesByPerson(context, week);
    std::vector<WeekOverviewRow> rows;
    SpanTexts spans;
    for (const Person &employee : staff) {
        if (!filter.personid || employee.personid == *filter.personid)
            rows.push_back(rowOf(employee, entries[employee.personid], filter.shift, spans));
    }
    return rows;
}

} // namespace ombrivel
