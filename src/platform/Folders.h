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

/// The path made absolute against the working folder of this moment, and cleaned: what a later run, started
/// from anywhere, finds again. "" stays "".
QString absoluteFolder(const QString &path);

/// Whether `path` names an existing folder. The empty path does not.
bool folderExists(const QString &path);

/// Whether the folder lies anywhere but on a disk of this computer, by the table that judges data folders
/// (`judgeFolder`).
bool isNetworkFolder(const QString &path);

/// Whether the folder can be listed: a share whose server has gone cannot.
bool isReachable(const QString &path);

} // namespace ombrivel
