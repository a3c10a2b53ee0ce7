#include "employees/LeaveViews.h"

#include "core/Context.h"
#include "core/Person.h"

namespace ombrivel {

namespace {

const QString selectLeave = QStringLiteral("SELECT personid, sday, typeofleave, fname, lname, fullname "
                                           "FROM employeeleave LEFT JOIN person USING (personid) ");

LeaveRow leaveFrom(const SqlRow &row)
{
    return {row.id(0), row.date(1), row.NullToEmpty(2)};
}

QString nameFrom(const Options &options, const SqlRow &row)
{
    const QString name = FormatPersonName(options, row.NullToEmpty(3), row.NullToEmpty(4));
    return name.isEmpty() ? row.NullToEmpty(5) : name;
}

} // namespace

std::vector<LeaveLine> leaveLines(Context &context, qint64 personid, std::optional<DateRange> days)
{
    QString condition = personid == allEmployees ? "WHERE active <> 0" : "WHERE person.personid = ?";
    SqlValues values = personid == allEmployees ? SqlValues() : SqlValues{personid};
    if (days) {
        condition += " AND sday BETWEEN ? AND ?";
        values.insert(values.end(), {days->first, days->last});
    }

    QHash<qint64, QString> names;
    const std::vector<LeaveRow> rows =
        context.db.OpenRecordsetSql(selectLeave + condition + " ORDER BY lname, fname, personid, sday, id",
                                    values, [&](const SqlRow &row) {
                                        LeaveRow leave = leaveFrom(row);
                                        if (!names.contains(leave.personid))
                                            names.insert(leave.personid, nameFrom(context.options, row));
                                        return leave;
                                    });

    std::vector<LeaveLine> lines;
    for (const LeaveRun &run : leaveRuns(rows))
        lines.push_back({names.value(run.personid), run});
    return lines;
}

QHash<QDate, QStringList> leaveByDay(Context &context, qint64 personid, DateRange days)
{
    QString condition = "WHERE sday BETWEEN ? AND ?";
    SqlValues values{days.first, days.last};
    if (personid != allEmployees) {
        condition += " AND personid = ?";
        values.emplace_back(personid);
    }

    const auto rows = context.db.OpenRecordsetSql(
        selectLeave + condition + " ORDER BY sday, id", values,
        [&](const SqlRow &row) { return std::pair(leaveFrom(row), nameFrom(context.options, row)); });
    QHash<QDate, QStringList> lines;
    for (const auto &[leave, name] : rows)
        lines[leave.sday].append(name + " - " + leave.typeofleave);
    return lines;
}

} // namespace ombrivel
