#include "reports/HoursAndShifts.h"

#include "core/Context.h"
#include "core/Person.h"
#include "platform/DateFormat.h"

#include <QHash>

namespace ombrivel {

namespace {

std::vector<Person> readListed(Database &db, std::optional<qint64> personid)
{
    if (!personid)
        return readPersons(db, Staff::Active);
    const std::optional<Person> one = readPerson(db, *personid);
    return one ? std::vector{*one} : std::vector<Person>();
}

QHash<qint64, HoursAndShifts> readTotals(Context &context, DateRange days, std::optional<qint64> personid)
{
    QString sql = "SELECT personid, strttime, endtime FROM sched WHERE sname = ? AND sday BETWEEN ? AND ?";
    SqlValues values{SqlQuote(context.session.openScheduleName()), days.first, days.last};
    if (personid) {
        sql += " AND personid = ?";
        values.emplace_back(*personid);
    }

    QHash<qint64, HoursAndShifts> totals;
    context.db.forEachRow(sql, values, [&](const SqlRow &row) {
        HoursAndShifts &total = totals[row.id(0)];
        ++total.shifts;
        if (const TimeSpan span{row.dateTime(1), row.dateTime(2)}; span.start.isValid() && span.end.isValid())
            total.minutes = total.minutes.value_or(0) + span.minutes();
    });
    return totals;
}

} // namespace

std::vector<HoursAndShifts> readHoursAndShifts(Context &context, DateRange days,
                                               std::optional<qint64> personid)
{
    const std::vector<Person> employees = readListed(context.db, personid);
    const QHash<qint64, HoursAndShifts> totals = readTotals(context, days, personid);

    std::vector<HoursAndShifts> rows;
    for (const Person &employee : employees)
        rows.emplace_back(totals.value(employee.personid)).name = employee.lname + ", " + employee.fname;
    return rows;
}

QString hoursAndShiftsHeading(const Options &options, DateRange days)
{
    QString heading =
        "Employee hours and shift totals " + formatDate(days.first, options.gs_ReportDateFormat);
    if (days.last != days.first)
        heading += "  to  " + formatDate(days.last, options.gs_ReportDateFormat);
    return heading;
}

} // namespace ombrivel
