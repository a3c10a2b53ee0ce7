#include "employees/WeekAvailability.h"

#include "core/Database.h"
#include "employees/EmployeeRecord.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

QString houravailOf(const UnavailableHours &hours)
{
    QString text;
    for (int hour = 0; hour < hoursPerDay; ++hour)
        text += hours[hour] ? 'N' : 'Y';
    return text;
}

} // namespace

WeekAvailability loadavailability(Database &db, qint64 personid)
{
    WeekAvailability week;
    // Of two rows for one weekday the first counts, so it is read last.
    db.forEachRow("SELECT sday, houravail FROM availability WHERE personid = ? ORDER BY rowid DESC",
                  {personid}, [&](const SqlRow &row) {
                      for (int day = 0; day < daysPerWeek; ++day) {
                          if (sameText(row.text(0), weekdayName(day + 1)))
                              week.at(day) = hoursMarkedNo(row.NullToEmpty(1));
                      }
                  });
    return week;
}

void SaveAvailability(Database &db, const EmployeeRecord &employee, const WeekAvailability &week,
                      const WeekAvailability *shown)
{
    for (int day = 0; day < daysPerWeek; ++day) {
        if (shown && shown->at(day) == week.at(day))
            continue;
        const QString houravail = houravailOf(week.at(day));
        const QString sday = weekdayName(day + 1);
        if (db.UdateRecs("UPDATE availability SET houravail = ? WHERE personid = ? AND sday = ?",
                         {houravail, employee.personid, sday})
            == 0) {
            db.InsertRecs(
                "INSERT INTO availability (personid, lname, fname, sday, houravail) VALUES (?, ?, ?, ?, ?)",
                {employee.personid, SqlQuote(employee.lname), SqlQuote(employee.fname), sday, houravail});
        }
    }
}

} // namespace ombrivel
