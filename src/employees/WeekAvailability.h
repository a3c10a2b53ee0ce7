#pragma once

#include "core/Week.h"
#include "schedule/Absences.h"

#include <array>
#include <bitset>

namespace ombrivel {

class Database;
struct EmployeeRecord;

/// A bit for each hour from midnight, set where the employee cannot work.
using UnavailableHours = std::bitset<hoursPerDay>;
/// From Sunday to Saturday.
using WeekAvailability = std::array<UnavailableHours, daysPerWeek>;

/// A weekday without a row is available all day.
WeekAvailability loadavailability(Database &db, qint64 personid);

/// Stores all seven weekdays, within the caller's transaction; only those that differ from `shown`, the week
/// as a window showed it, when it is given.
void SaveAvailability(Database &db, const EmployeeRecord &employee, const WeekAvailability &week,
                      const WeekAvailability *shown = nullptr);

} // namespace ombrivel
