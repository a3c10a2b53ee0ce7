#pragma once

#include "tools/AutoSchedule.h"

namespace ombrivel {

class UserSettings;

/// Whether this user still wants that kind of run explained before its dialog opens.
bool wantsExplanation(UserSettings &settings, AutoRun::Kind kind);
void declineExplanation(UserSettings &settings, AutoRun::Kind kind);

} // namespace ombrivel
