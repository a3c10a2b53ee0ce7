#include "core/DataFile.h"

#include "core/Context.h"
#include "core/Prompter.h"
#include "platform/Files.h"
#include "platform/Locks.h"
#include "platform/Mounts.h"
#include "platform/SqlConnection.h"
#include "platform/UserSettings.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>

namespace ombrivel {

namespace {

QString siblingPath(const QString &dataFile, const QString &extension)
{
    const QFileInfo file(dataFile);
    return file.dir().filePath(file.completeBaseName() + '.' + extension);
}

/// An empty file beside the data file, removed again unless it has been renamed.
class DraftFile
{
public:
    explicit DraftFile(const QString &dataFile)
    {
        QTemporaryFile unique(siblingPath(dataFile, "new-XXXXXX"));
        if (!unique.open())
            throw FileError(unique.error(), unique.errorString());
        m_path = unique.fileName();
        unique.remove();
        // Made again under that name, because a temporary file is closed to the folder's other users.
        writeFileSafely(m_path, [](QIODevice &) {});
    }
    ~DraftFile() { QFile::remove(m_path); }
    Q_DISABLE_COPY_MOVE(DraftFile)

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

bool opensWith(const QString &path, const QString &key)
{
    try {
        const SqlConnection file(path, key, SqlConnection::Access::ReadOnly);
        return true;
    } catch (const SqlError &) {
        return false;
    }
}

QStringList textsOf(SqlConnection &file, const QString &sql, int column = 0)
{
    QStringList texts;
    file.query(sql, {}, [&](const SqlRow &row) { texts += row.text(column); });
    return texts;
}

QString quotedName(QString name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

/// Copies the rows with their rowids: windows on every computer hold positions, shifts and sections by
/// theirs, which are no column of the table.
void copyTable(SqlConnection &from, SqlConnection &to, const QString &table)
{
    QStringList columns = {"rowid"};
    for (const QString &column : textsOf(to, "PRAGMA table_info(" + quotedName(table) + ')', 1))
        columns += quotedName(column);
    const QString listed = columns.join(',');
    to.copyRows(from, "SELECT " + listed + " FROM " + quotedName(table) + " NOT INDEXED",
                "INSERT INTO " + quotedName(table) + " (" + listed + ") VALUES ("
                    + QStringList(columns.size(), "?").join(',') + ')');
}

bool rebuild(const QString &damagedFile, const QString &newFile, const QString &key)
{
    SqlConnection from(damagedFile, key, SqlConnection::Access::UnderHeldLock);
    SqlConnection to(newFile, key);
    const QString ownTables =
        "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'";
    const QStringList tables = textsOf(from, ownTables);
    if (tables.isEmpty())
        return false;

    to.execute("BEGIN");
    for (const QString &definition : textsOf(from, ownTables, 1))
        to.execute(definition);
    for (const QString &table : tables)
        copyTable(from, to, table);
    // The counters may stand above the highest key left, and a key must never be used twice.
    to.execute("DELETE FROM sqlite_sequence");
    copyTable(from, to, "sqlite_sequence");
    for (const QString &definition :
         textsOf(from, "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql <> ''"))
        to.execute(definition);
    to.execute("COMMIT");
    return to.passesQuickCheck();
}

QString unusedNameForDamaged(const QString &dataFile)
{
    QString path = siblingPath(dataFile, "damaged");
    for (int number = 2; QFile::exists(path); ++number)
        path = siblingPath(dataFile, "damaged" + QString::number(number));
    return path;
}

} // namespace

QString defaultDatabasePassword()
{
    return "bdtz5817";
}

QString databasePassword(const UserSettings &settings)
{
    const QString chosen = settings.GetSetting("databasepassword");
    return chosen.isEmpty() ? defaultDatabasePassword() : chosen;
}

QString seatFilePath(const QString &dataFile)
{
    return siblingPath(dataFile, "users");
}

QString journalPath(const QString &dataFile)
{
    return dataFile + "-journal";
}

QStringList dataFilesOf(const QString &dataFile, const QString &settingsFile)
{
    QStringList files;
    if (!dataFile.isEmpty()) {
        const QDir folder = QFileInfo(dataFile).dir();
        files = {dataFile,
                 journalPath(dataFile),
                 dataFile + "-wal",
                 dataFile + "-shm",
                 seatFilePath(dataFile),
                 folder.filePath(safetyCopyName),
                 folder.filePath(restoreCopyName)};
    }
    // A settings write waits for the lock file's name to be free, so a file left under that name holds up
    // every later one.
    if (!settingsFile.isEmpty())
        files += {settingsFile, settingsFile + ".lock"};
    return files;
}

QStringList dataFilesOf(const Context &context)
{
    return dataFilesOf(context.session.gs_DBPath, context.settings.path());
}

void tellDataFilesSpared(Prompter &prompter, const QString &title)
{
    prompter.warn("You cannot save over the Ombrivel data files. Please choose another file name or folder.",
                  title);
}

bool isDataFile(const QString &path, const Context &context)
{
    return std::ranges::any_of(dataFilesOf(context),
                               [&](const QString &file) { return writesInto(path, file); });
}

int GetDbUserCount(const QString &dataFile)
{
    return SeatFile(seatFilePath(dataFile)).othersSeated();
}

void createDataFile(const QString &source, const QString &dataFile, const QString &key)
{
    const DraftFile draft(dataFile);
    copyFileSafely(source, draft.path());
    if (key != defaultDatabasePassword() && !opensWith(draft.path(), key))
        SqlConnection(draft.path(), defaultDatabasePassword()).changeKey(key);
    replaceFile(draft.path(), dataFile);
}

Repair RepairDB(const QString &dataFile, const QString &key)
{
    // The seats show the programs of every computer only where the folder's mount is known to pass locks on,
    // and where they show nothing, nothing is known.
    if (judgeFolder(QFileInfo(dataFile).path()).fault != SharingFault::None)
        return Repair::CannotTell;
    SeatFile seats(seatFilePath(dataFile));
    if (!seats.isUsable())
        return Repair::CannotTell;
    if (!seats.takeAllSeats())
        return Repair::InUse;
    // Other programs than Ombrivel, such as an engine shell, take no seat: the file's own lock shows them,
    // and keeps them off it from the first row read until the file is replaced.
    const ExclusiveFileLock own(dataFile);
    switch (own.state()) {
    case ExclusiveFileLock::State::Held:
        break;
    case ExclusiveFileLock::State::Busy:
        return Repair::InUse;
    case ExclusiveFileLock::State::NotOpened:
        return Repair::Failed;
    case ExclusiveFileLock::State::NoLocks:
        return Repair::CannotTell;
    }
    try {
        const DraftFile draft(dataFile);
        if (!rebuild(dataFile, draft.path(), key))
            return Repair::Failed;
        QFile::setPermissions(draft.path(), QFile::permissions(dataFile));
        copyFileSafely(dataFile, unusedNameForDamaged(dataFile));
        replaceFile(draft.path(), dataFile);
        return Repair::Done;
    } catch (const std::runtime_error &) {
        return Repair::Failed;
    }
}

} // namespace ombrivel
