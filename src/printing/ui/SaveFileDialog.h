#pragma once

#include <QString>

namespace ombrivel {

class Frame;

/// Asks for the name of a file to write, under the title "Save `kind` File". `filter` is in Qt's form. None
/// of the data files is accepted, an existing file has to be writable, and the user has to agree to replace
/// it. "" means that nothing is to be saved; the user knows why.
QString SaveFileDialog(Frame &frame, const QString &kind, const QString &filter, const QString &initDir);

/// Whether `path`, which the user has chosen to write, is one of the data files (`isDataFile`); the user has
/// been told so then.
bool refuseDataFile(Frame &frame, const QString &path, const QString &title);

} // namespace ombrivel
