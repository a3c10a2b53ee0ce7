#pragma once

#include "core/Options.h"

#include <QStringList>

namespace ombrivel {

struct Context;

/// The seven names among which the week's first day is chosen, in the order of the system's week.
QStringList weekStartChoices();
/// Which of those names the weekday that `stored` names, in the user's language or in English, as another
/// computer may have stored it; -1 for none.
int weekStartChoiceOf(const QString &stored);

/// The preferences as the user has left them.
struct EditedPreferences
{
    Options options; ///< The run's options with the user's choices. The two numbers below are not yet in.
    QString overtimeThreshold;
    QString defaultScheduleLength;
};

/// Checks the numbers, asks before a new week start or length costs the default schedule, and makes the
/// preferences the run's. Those that the exit does not write are stored at once. After false, or a failure,
/// nothing has changed.
[[nodiscard]] bool savePreferences(Context &context, const EditedPreferences &edited);

} // namespace ombrivel
