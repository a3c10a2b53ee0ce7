#pragma once

#include <QString>

namespace ombrivel {

struct Context;

// Both only record the folder, made absolute against the working folder as it is chosen: the start-up
// looks into it. False when nothing was recorded.

/// For a start that knows no usable data folder yet.
[[nodiscard]] bool selectDataFolder(Context &context, const QString &folder);

/// Asks first. After true the program has to end, since the folder counts from the next start.
[[nodiscard]] bool changeDataFolder(Context &context, const QString &folder);

} // namespace ombrivel
