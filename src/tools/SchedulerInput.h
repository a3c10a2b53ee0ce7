#pragma once

#include "core/Entry.h"
#include "core/Person.h"

#include <QHash>

#include <optional>
#include <vector>

namespace ombrivel {

struct Context;

/// An entry that waits for an employee.
struct OpenEntry
{
    qint64 schedid = 0;
    QDate sday;
    TimeSpan span;
    /// A missing name, unlike an empty one, matches no desired shift.
    std::optional<QString> position;
    std::optional<QString> shift;
};

/// A shift that an active employee has asked for.
struct Wish
{
    qint64 personid = 0;
    int weekday = 0;
    QString shift;
    QString position; ///< The employee's primary one where the wish names none.
};

/// What the scheduler needs besides the rules. Entries, holders and wishes are in the order of their keys.
struct SchedulerInput
{
    /// For the open schedule, in four reads.
    static SchedulerInput read(Context &context, DateRange days);

    std::vector<OpenEntry> openEntries;
    std::vector<Person> activeStaff;
    /// By the `textKey` of a position: who holds it as primary position or as a qualification.
    QHash<QString, std::vector<qint64>> holders;
    std::vector<Wish> wishes;
};

} // namespace ombrivel
