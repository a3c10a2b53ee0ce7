#include "payroll/Costing.h"

#include "core/Context.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

Labor laborOf(qint64 minutes, std::optional<Money> rate, Reversed reversed)
{
    if (!rate || (minutes < 0 && reversed == Reversed::AddsNothing))
        return {.shifts = 1};
    return {minutes, 1, Wages(minutes, *rate)};
}

} // namespace

Labor &Labor::operator+=(const Labor &other)
{
    minutes += other.minutes;
    shifts += other.shifts;
    wages += other.wages;
    return *this;
}

Labor totalOf(const LaborLines &lines)
{
    Labor total;
    for (const LaborLine &line : lines)
        total += line.labor;
    return total;
}

std::vector<Person> readActiveEmployees(Database &db, qint64 personid)
{
    std::vector<Person> employees = readPersons(db, Staff::Active);
    if (personid != wholeStaff)
        std::erase_if(employees, [&](const Person &employee) { return employee.personid != personid; });
    return employees;
}

RateRule::RateRule(const std::vector<Position> &positions)
    : m_baseRates(std::in_place)
{
    for (const Position &position : positions) {
        if (const QString key = textKey(position.title); !key.isEmpty() && !m_baseRates->contains(key))
            m_baseRates->insert(key, position.baserate.value_or(Money()));
    }
}

RateRule RateRule::read(Database &db, Rates rates)
{
    if (rates == Rates::Base)
        return RateRule(readPositions(db));
    RateRule rule;
    if (rates == Rates::Qualification)
        rule.readQualificationRates(db);
    return rule;
}

void RateRule::readQualificationRates(Database &db)
{
    // The comparison with primpos also leaves out every employee whose primary position is NULL.
    db.forEachRow("SELECT personid, position, NULLIF(qualifications.hourlyrate, '') "
                  "FROM qualifications JOIN person USING (personid) "
                  "WHERE position <> '' AND position <> primpos ORDER BY qualid",
                  {}, [this](const SqlRow &row) {
                      const std::pair key(row.id(0), textKey(row.NullToEmpty(1)));
                      if (!m_qualificationRates.contains(key))
                          m_qualificationRates.insert(key, row.optional(2, &SqlRow::money));
                  });
}

std::optional<Money> RateRule::rateOf(const Person &employee, const QString &position) const
{
    const QString key = textKey(position.trimmed());
    if (!m_baseRates)
        return m_qualificationRates.value({employee.personid, key}).value_or(employee.hourlyrate);
    const auto found = m_baseRates->constFind(key);
    return found == m_baseRates->cend() ? std::nullopt : std::optional(*found);
}

void forEachCostedEntry(Context &context, const std::vector<Person> &employees, const Costing &costing,
                        const std::function<void(const CostedEntry &)> &visit)
{
    QHash<qint64, std::size_t> places;
    for (std::size_t place = 0; place < employees.size(); ++place)
        places.insert(employees[place].personid, place);

    // No order is asked for: the sums are exact, and so the same in any.
    QString sql = "SELECT personid, sday, strttime, endtime, position FROM sched "
                  "WHERE sname = ? AND sday BETWEEN ? AND ?";
    SqlValues values{SqlQuote(context.session.openScheduleName()), costing.days.first, costing.days.last};
    if (costing.shift) {
        sql += " AND shift = ?";
        values.emplace_back(SqlQuote(*costing.shift));
    }

    context.db.forEachRow(sql, values, [&](const SqlRow &row) {
        const auto place = places.constFind(row.id(0));
        const QDate day = row.date(1);
        if (place == places.cend() || !costing.days.contains(day))
            return;
        CostedEntry entry{*place, std::size_t(costing.days.first.daysTo(day)), row.text(4)};
        entry.labor = laborOf(row.dateTime(2).minutesTo(row.dateTime(3)),
                              costing.rates.rateOf(employees[*place], entry.position), costing.reversed);
        visit(entry);
    });
}

LaborLines laborByEmployee(Context &context, const std::vector<Person> &employees, const Costing &costing)
{
    LaborLines lines;
    for (const Person &employee : employees)
        lines.push_back({employee.lname + ", " + employee.fname});
    forEachCostedEntry(context, employees, costing,
                       [&](const CostedEntry &entry) { lines[entry.employee].labor += entry.labor; });
    return lines;
}

bool requireOrdered(Context &context, DateRange days, const QString &title)
{
    if (days.first > days.last)
        context.prompter.inform("The start date cannot be greater than the end date.", title);
    return days.first <= days.last;
}

} // namespace ombrivel
