#pragma once

#include "core/Person.h"
#include "core/Week.h"
#include "core/Workplace.h"

#include <QHash>

#include <functional>
#include <optional>
#include <vector>

// What all payroll figures are made of: the entries of a period, read once and priced one by one.
namespace ombrivel {

struct Context;

/// How the payroll windows write a day of a week.
inline constexpr QStringView payrollDayFormat = u"ddd mmm dd, yyyy";

/// Stands for the whole staff where one employee may be chosen.
inline constexpr qint64 wholeStaff = 0;

/// Time worked and its pay, both unrounded.
struct Labor
{
    qint64 minutes = 0;
    qint64 shifts = 0;
    Wages wages;

    Labor &operator+=(const Labor &other);
};

/// The labour of one employee or one position.
struct LaborLine
{
    QString name;
    Labor labor;
};

using LaborLines = std::vector<LaborLine>;

Labor totalOf(const LaborLines &lines);

/// All active employees, or the chosen one if active.
std::vector<Person> readActiveEmployees(Database &db, qint64 personid = wholeStaff);

enum class Rates {
    Employee,
    /// The same, but outside the primary position the qualification's rate, where one is entered.
    Qualification,
    /// The position's.
    Base,
};

/// Says at which hourly rate an entry is paid. By default that is the employee's own.
class RateRule
{
public:
    RateRule() = default;
    /// Base rates, of which an empty one is 0.
    explicit RateRule(const std::vector<Position> &positions);
    /// Reads what those rates need.
    static RateRule read(Database &db, Rates rates);

    /// Nothing for the base rate of a position that does not exist.
    std::optional<Money> rateOf(const Person &employee, const QString &position) const;

private:
    void readQualificationRates(Database &db);

    // Both by the `textKey` of the position.
    std::optional<QHash<QString, Money>> m_baseRates;
    QHash<std::pair<qint64, QString>, std::optional<Money>> m_qualificationRates;
};

/// What an entry that ends before it starts does to hours and wages.
enum class Reversed { AddsNothing, Subtracts };

/// Which entries of the open schedule are priced, and how.
struct Costing
{
    DateRange days;
    Reversed reversed = Reversed::AddsNothing;
    RateRule rates;
    std::optional<QString> shift; ///< Nothing for all shifts.
};

struct CostedEntry
{
    std::size_t employee = 0; ///< The place among the employees that were asked for.
    std::size_t day = 0;      ///< Counted from the first of the period.
    QString position;         ///< As stored.
    Labor labor;              ///< Always one shift, which has no minutes when it has no times or no rate.
};

/// Hands over each entry of the employees, from one read. `visit` must not use the database.
void forEachCostedEntry(Context &context, const std::vector<Person> &employees, const Costing &costing,
                        const std::function<void(const CostedEntry &)> &visit);

/// A line for each of the employees, in their order.
LaborLines laborByEmployee(Context &context, const std::vector<Person> &employees, const Costing &costing);

/// Whether the period runs forwards; says so when it does not.
[[nodiscard]] bool requireOrdered(Context &context, DateRange days, const QString &title);

} // namespace ombrivel
