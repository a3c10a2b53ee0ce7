#pragma once

#include <QString>

namespace ombrivel {

class Frame;

/// Asks for the name of a file to write, under the title "Save `kind` File". `filter` is in Qt's form. An
/// existing file has to be writable, and the user has to agree to replace it. "" means that nothing is to be
/// saved; the user knows why.
QString SaveFileDialog(Frame &frame, const QString &kind, const QString &filter, const QString &initDir);

} // namespace ombrivel
