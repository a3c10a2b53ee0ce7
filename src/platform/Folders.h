#pragma once

#include <QString>

namespace ombrivel {

enum class SpecialFolder {
    Documents,
    ApplicationData,
    Configuration,
    Program, ///< Holds the executable, the template, the sound and the help.
};

/// The folder's path with a trailing separator, or "" when the system names none.
QString GetSpecialFolder(SpecialFolder folder);

/// Whether `path` names an existing folder. The empty path does not.
bool folderExists(const QString &path);

/// Whether the folder lies on a network file system.
bool isNetworkFolder(const QString &path);

/// Whether the folder can be listed: a share whose server has gone cannot.
bool isReachable(const QString &path);

} // namespace ombrivel
