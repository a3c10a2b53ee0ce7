#pragma once

#include <QString>

namespace ombrivel {

struct Context;
class Prompter;

/// Says why, and answers true, when the folder lies on a mount on which several computers cannot share a data
/// file, or on which none can be written at all. Nothing is written in the folder.
[[nodiscard]] bool refuseUnsafeMount(Prompter &prompter, const QString &folder);

// Both only record the folder, made absolute against the working folder as it is chosen: the start-up
// looks into it. False when nothing was recorded.

/// For a start that knows no usable data folder yet.
[[nodiscard]] bool selectDataFolder(Context &context, const QString &folder);

/// Asks first. After true the program has to end, since the folder counts from the next start.
[[nodiscard]] bool changeDataFolder(Context &context, const QString &folder);

} // namespace ombrivel
