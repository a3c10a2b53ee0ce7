#pragma once

#include <QString>

namespace ombrivel {

struct Context;

/// The folder of this user's last backup or restore; "" before the first.
QString lastBackupFolder(const Context &context);

/// Asks, then copies the data file and its safety copy to the folder, whole even while others work. A file
/// there is replaced only by a complete copy. False, after a message, when it was refused or has failed.
[[nodiscard]] bool backUpData(Context &context, const QString &folder);

/// Asks, then replaces the data file by the one in the folder and keeps the old one as `Ombrivel.tmp`.
/// After true the program has to end without touching the file again; after false the data is as it was.
[[nodiscard]] bool restoreData(Context &context, const QString &folder);

} // namespace ombrivel
