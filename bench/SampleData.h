#pragma once

#include "core/Week.h"

namespace ombrivel {

/// An invented business. The same recipe always gives the same rows.
struct SampleRecipe
{
    int employees = 0;
    int positions = 0; ///< At most 10.
    DateRange leaveAndSales;
    DateRange entries; ///< Each employee works five days of each week of the schedule "Main".
};

/// Creates the data file in `folder`, as after a few runs and with "Main" open.
void makeSampleFile(const QString &folder, const SampleRecipe &recipe);

} // namespace ombrivel
