#pragma once

#include <QStringList>

namespace ombrivel {

class Prompter;
class UserSettings;
struct Context;

inline const QString dataFileName = QStringLiteral("Ombrivel.db");
inline const QString safetyCopyName = QStringLiteral("Ombrivel.bak");
inline const QString templateFileName = QStringLiteral("OBDataStructure.hv");
/// The data file that a restore has replaced, kept beside the new one.
inline const QString restoreCopyName = QStringLiteral("Ombrivel.tmp");

/// The key of the template, and of every data file until the user's settings name another.
QString defaultDatabasePassword();
QString databasePassword(const UserSettings &settings);

/// The `SeatFile` beside a data file, in which each program that has it open holds a seat.
QString seatFilePath(const QString &dataFile);

/// The rollback journal of a data file.
QString journalPath(const QString &dataFile);

/// The files that no write which the user names may reach (`writeChosenFile`), and that nothing the user
/// names may be read from in their place: the data file, its rollback journal, the `-wal` and `-shm` files
/// with which the engine would turn it to another journal mode, its seat file, the safety copy and restore
/// copy of its folder, and the user's settings file, which names the data folder and the file's key, with
/// the lock file that each settings write takes beside it.
QStringList dataFilesOf(const QString &dataFile, const QString &settingsFile);
/// Those of the run.
QStringList dataFilesOf(const Context &context);

/// The one message of a write that would reach one of the data files. Nothing has been written.
void tellDataFilesSpared(Prompter &prompter, const QString &title);

/// Whether writing to `path` would write over one of the run's data files (`dataFilesOf`), however the path
/// leads there.
bool isDataFile(const QString &path, const Context &context);

/// The number of programs that have the data file open, this one included; negative when it cannot be told.
int GetDbUserCount(const QString &dataFile);

/// Makes a data file with the given key from the template or a ready data file.
/// It appears only when complete. Throws `FileError` or `SqlError`.
void createDataFile(const QString &source, const QString &dataFile, const QString &key);

enum class Repair {
    Done,
    InUse,      ///< Another program has the file open, on this computer or another: a copy of Ombrivel, or
                ///< any that reads or writes the file with the engine.
    CannotTell, ///< Whether another program has it open cannot be told.
    Failed,     ///< Not every row could be read, or the result was not sound.
};

/// Rebuilds a closed data file from its rows and keeps the damaged one beside it. The file is left untouched
/// unless every table could be read to its end, the result is sound and nobody else is known to have it
/// open: another program would go on writing to the file that is swapped out. The file's own exclusive lock
/// is held from the first row read until it is replaced.
[[nodiscard]] Repair RepairDB(const QString &dataFile, const QString &key);

} // namespace ombrivel
