#pragma once

#include <QString>
#include <QTime>

namespace ombrivel {

class Prompter;

/// "8h 30m". An end before the start lies on the next day. Empty when a time is missing.
QString shiftLengthText(QTime start, QTime end);

/// Asks about times that look like a slip: an end before the start, no length, midnight taken for noon.
[[nodiscard]] bool confirmShiftTimes(Prompter &prompter, QTime start, QTime end);

} // namespace ombrivel
