#pragma once

#include "core/Week.h"

#include <QString>

#include <optional>
#include <vector>

namespace ombrivel {

struct Context;
struct Options;

/// How much one employee is scheduled. An entry counts in full on the day on which it starts.
struct HoursAndShifts
{
    QString name;
    std::optional<qint64> minutes; ///< Nothing without an entry that has its times.
    qint64 shifts = 0;
};

/// In the open schedule: for that employee, active or not, or else for all active ones by name.
std::vector<HoursAndShifts> readHoursAndShifts(Context &context, DateRange days,
                                               std::optional<qint64> personid = {});

QString hoursAndShiftsHeading(const Options &options, DateRange days);

} // namespace ombrivel
