#pragma once

#include <QString>

namespace ombrivel {

/// The file that a stored picture path stands for: that one, or else the one of its name in the program's
/// folder. "" when there is neither.
QString locatePicture(const QString &picfile);

} // namespace ombrivel
