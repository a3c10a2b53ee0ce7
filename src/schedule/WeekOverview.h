#pragma once

#include "core/Person.h"
#include "core/Week.h"

#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace ombrivel {

class Database;
struct Context;

/// What narrows the week view. An empty member lets everything through.
struct WeekFilter
{
    std::optional<qint64> personid;
    std::optional<QString> shift;
};

/// One employee's line of the week view.
struct WeekOverviewRow
{
    qint64 personid = 0;
    QString name;
    /// Of the whole week, whichever shift is shown. Empty when the row shows no entry.
    QString hours;
    /// Each day's entries by their start; an entry is its shift and, on a second line, its times.
    std::array<QStringList, daysPerWeek> days;
};

/// The active employees by name, of whom only the key and the names are read.
struct WeekStaff
{
    std::vector<Person> active;
    std::vector<Person> named; ///< Those with both names on file, whom the employee filter offers.
};

WeekStaff readWeekStaff(Database &db);

/// The active employees by name, with their entries in the open schedule, from two reads.
std::vector<WeekOverviewRow> readWeekOverview(Context &context, DateRange week, const WeekFilter &filter);
/// The same from one read, for the active employees that the caller has just read.
std::vector<WeekOverviewRow> readWeekOverview(Context &context, DateRange week, const WeekFilter &filter,
                                              std::span<const Person> staff);

} // namespace ombrivel
