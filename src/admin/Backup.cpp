#include "admin/Backup.h"

#include "core/Context.h"
#include "core/DataFile.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Locks.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace ombrivel {

namespace {

const QString folderSetting = QStringLiteral("backuplocation");

QString fileIn(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

/// Also a folder in which one of the named files is only a link to one of the live data files.
bool holdsLiveData(const Context &context, const QString &folder, const QStringList &files)
{
    return isSameOnDisk(folder, context.session.gs_DataLocation)
           || std::ranges::any_of(
               files, [&](const QString &name) { return isDataFile(fileIn(folder, name), context); });
}

/// Refuses with `WriteRefused` before the first copy when either would reach the live data.
void copyDataTo(Context &context, const QString &folder)
{
    const QStringList spared = dataFilesOf(context);
    for (const QString &name : {dataFileName, safetyCopyName})
        refuseSparedFile(fileIn(folder, name), spared);
    if (!QFile::exists(context.session.gs_DBPath))
        throw FileError(ENOENT, qt_error_string(ENOENT));
    context.db.copyTo(fileIn(folder, dataFileName), spared);

    const QString safetyCopy = fileIn(context.session.gs_DataLocation, safetyCopyName);
    if (QFile::exists(safetyCopy))
        copyToChosenFile(safetyCopy, fileIn(folder, safetyCopyName), spared);
}

void refuseBackupIntoLiveData(Prompter &prompter)
{
    prompter.inform("You cannot backup to the folder containing the live Ombrivel data, please select a "
                    "different folder.",
                    "Ombrivel Backup");
}

/// Also a source that cannot be followed to its end, or reached only through a second mount of the folder.
bool readsLiveData(const Context &context, const QString &source)
{
    try {
        refuseSparedFile(source, dataFilesOf(context));
        return false;
    } catch (const WriteRefused &) {
        return true;
    } catch (const FileError &) {
        return false; // Not there: told below.
    }
}

bool resistsOverwriting(const QString &path)
{
    return QFileInfo::exists(path) && !(QFileInfo(path).isFile() && isWritable(path));
}

void reportFailedBackup(Prompter &prompter, const FileError &error, const QString &folder)
{
    if (error.number() == EBUSY) {
        prompter.inform("Ombrivel was unable to perform the backup. Please exit any other programs that may "
                        "be using the database.");
    } else if (resistsOverwriting(fileIn(folder, dataFileName))
               || resistsOverwriting(fileIn(folder, safetyCopyName))) {
        prompter.warn(
            "Backup operation did not complete. Make sure no other users are connected to the "
            "Ombrivel database. You may not have permissions to overwrite existing files especially "
            "if the existing files were created under an Admin account and you are currently "
            "running using a limited account.",
            "Backup Failed");
    } else if (error.number() == EACCES || error.number() == EPERM) {
        prompter.warn("Error: Backup operation did not complete. Make sure no other users are connected to "
                      "the Ombrivel database.",
                      "Backup Failed");
    } else {
        prompter.inform("Ombrivel is unable to complete the backup. Error:" + QString::number(error.number())
                        + ", " + error.description()
                        + ".  Make sure the location you are writing to is available and that you have write "
                          "permissions.");
    }
}

/// Whether the program could start on the file. Throws when the file cannot be read at all.
bool isValidDataFile(const QString &path, const QString &key)
{
    try {
        SqlConnection file(path, key, SqlConnection::Access::ReadOnly);
        QStringList tables;
        file.query("SELECT lower(name) FROM sqlite_master WHERE type = 'table'", {},
                   [&](const SqlRow &row) { tables += row.text(0); });
        const QStringList needed = {"options",  "sched", "schedname", "person",
                                    "position", "shift", "section"};
        return std::ranges::all_of(needed, [&](const QString &name) { return tables.contains(name); })
               && file.passesQuickCheck();
    } catch (const SqlError &error) {
        if (!error.needsRepair())
            throw;
        return false;
    }
}

/// A journal that a crashed program has left would be played back into the restored file.
void settleJournal(const QString &dataFile, const QString &key)
{
    QFile journal(journalPath(dataFile));
    if (!journal.exists())
        return;
    try {
        const SqlConnection playsItBack(dataFile, key);
    } catch (const SqlError &error) {
        if (!error.needsRepair() && error.number() != SqlError::FileNotFound)
            throw;
    }
    if (journal.exists() && !journal.remove())
        throw FileError(journal.error(), journal.errorString());
}

/// The copy of a chosen file that a restore would install is no data file that the program could start on.
class NotADataFile : public std::runtime_error
{
public:
    NotADataFile()
        : std::runtime_error("not a data file")
    {}
};

Message refusalOfInvalidFile(const QString &source)
{
    return {"The file " + source + " is not a valid Ombrivel file.", gs_AppTitle, Icon::Critical};
}

/// Throws `NotADataFile` where the copy is not sound, and keeps the live file as it was, so that only the
/// checked copy replaces it.
void replaceDataFile(Context &context, const QString &source)
{
    const QString &dataFile = context.session.gs_DBPath;
    context.db.CloseDB();

    // Another program would go on writing to the file that is swapped out, and where the seats cannot be
    // used nobody can tell whether one does.
    SeatFile seats(seatFilePath(dataFile));
    if (!seats.takeAllSeats())
        throw FileError(EBUSY, qt_error_string(EBUSY));

    settleJournal(dataFile, context.db.key());
    // The folder and the file may have changed since they were looked at: what is installed is the copy that
    // has been checked, and the file that it replaces is kept only once it is sure to be replaced.
    copyFromChosenFile(source, dataFile, dataFilesOf(context), [&](const QString &copy) {
        if (!isValidDataFile(copy, context.db.key()))
            throw NotADataFile();
        if (QFile::exists(dataFile))
            copyFileSafely(dataFile, fileIn(context.session.gs_DataLocation, restoreCopyName));
    });
}

Message refusalToRestoreLiveData()
{
    return {"You cannot restore from the folder containing the live Ombrivel data, please select a different "
            "folder.",
            "Wrong Folder", Icon::Information};
}

/// The refusal of a folder from which nothing can be restored.
std::optional<Message> objectionToRestoring(const Context &context, const QString &folder)
{
    const QString source = fileIn(folder, dataFileName);
    if (folder.isEmpty()) {
        return Message{"Use browse to search for a folder to be used for the restore", "Ombrivel backup",
                       Icon::Information};
    }
    if (holdsLiveData(context, folder, {dataFileName}) || readsLiveData(context, source))
        return refusalToRestoreLiveData();
    if (!QFileInfo(source).isFile()) {
        return Message{"A Ombrivel database file (Ombrivel.db) was not found in the folder you selected.",
                       "No Ombrivel Database found", Icon::Exclamation};
    }
    // Told before the file is closed; what is installed is checked again as it is copied.
    if (!isValidDataFile(source, context.db.key()))
        return refusalOfInvalidFile(source);
    return std::nullopt;
}

} // namespace

QString lastBackupFolder(const Context &context)
{
    return context.settings.GetSetting(folderSetting);
}

bool backUpData(Context &context, const QString &folder)
{
    Prompter &prompter = context.prompter;
    if (!context.require(Right::Schedule)
        || !prompter.confirm("If you have Ombrivel data at your backup location, it will be overwritten. Are "
                             "you sure you want to continue?",
                             Icon::Information, "Confirm Ombrivel backup"))
        return false;
    if (folder.isEmpty()) {
        prompter.inform("Use browse to search for a folder to be used for the backup", "Ombrivel backup");
        return false;
    }
    if (holdsLiveData(context, folder, {dataFileName, safetyCopyName})) {
        refuseBackupIntoLiveData(prompter);
        return false;
    }

    try {
        copyDataTo(context, folder);
    } catch (const WriteRefused &) {
        refuseBackupIntoLiveData(prompter);
        return false;
    } catch (const FileError &error) {
        reportFailedBackup(prompter, error, folder);
        return false;
    }
    prompter.inform("Ombrivel data was backed up successfully", "Backup Ombrivel");
    context.settings.SaveSetting(folderSetting, absoluteFolder(folder));
    return true;
}

bool restoreData(Context &context, const QString &folder)
{
    Prompter &prompter = context.prompter;
    if (!context.require(Right::Schedule)
        || !prompter.confirm("Are you sure you want to overwrite your current Ombrivel data?",
                             Icon::Exclamation, "Confirm Request to Restore"))
        return false;

    try {
        if (const std::optional<Message> objection = objectionToRestoring(context, folder)) {
            prompter.show(*objection);
            return false;
        }
        replaceDataFile(context, fileIn(folder, dataFileName));
    } catch (const std::runtime_error &failure) {
        // The folder has been changed since it was looked at, into a way to the live data or to a file that
        // is no data file.
        if (dynamic_cast<const WriteRefused *>(&failure)) {
            prompter.show(refusalToRestoreLiveData());
        } else if (dynamic_cast<const NotADataFile *>(&failure)) {
            prompter.show(refusalOfInvalidFile(fileIn(folder, dataFileName)));
        } else {
            prompter.warn("Unable to restore data. Make sure no other users are connected to the Ombrivel "
                          "database.",
                          "Error on Restore");
        }
        // The run goes on, and its seat is what keeps others from replacing the file beneath it.
        if (QFile::exists(context.session.gs_DBPath))
            context.db.OpenDB();
        return false;
    }

    context.session.gb_Quitting = true;
    prompter.inform("Your data was successfully restored. Ombrivel must now shut down to finish the restore "
                    "process. When you restart you will be using the restored data.",
                    "Restore Complete");
    context.settings.SaveSetting(folderSetting, absoluteFolder(folder));
    return true;
}

} // namespace ombrivel
