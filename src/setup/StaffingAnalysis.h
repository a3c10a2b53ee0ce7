#pragma once

#include "setup/StaffingLevels.h"

#include <QDate>

namespace ombrivel {

/// With the numbers of their pictures.
enum class Staffed { Exactly = 2, Over = 3, Under = 4 };

struct PairAnalysis
{
    QString shift;
    QString position;
    int needed = 0;
    int scheduled = 0; ///< Without open slots.

    Staffed outcome() const;
};

/// Sets the open schedule's levels beside its entries of that day, pair by pair. Says so when there is no
/// pair.
std::vector<PairAnalysis> loadanalysis(Context &context, QDate day, const PairFilter &filter = {});

} // namespace ombrivel
