#include "admin/Backup.h"

#include "core/DataFile.h"
#include "core/OptionTable.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/FixtureRows.h"
#include "support/WindowTest.h"

#include <QDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace ombrivel {
namespace {

const QString backupQuestion = "If you have Ombrivel data at your backup location, it will be overwritten. "
                               "Are you sure you want to continue?";
const QString backedUp = "Ombrivel data was backed up successfully";
const QString backupFailed = "Ombrivel is unable to complete the backup. Error:";
const QString restoreQuestion = "Are you sure you want to overwrite your current Ombrivel data?";
const QString restored = "Your data was successfully restored.";
const QString restoreFailed =
    "Unable to restore data. Make sure no other users are connected to the Ombrivel database.";

/// While this lives, no file grows beyond the size.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 size)
        : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit small{rlim_t(size), m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    Q_DISABLE_COPY_MOVE(SmallDisk)

private:
    void (*m_handler)(int);
    rlimit m_limit = {};
};

/// Another process, which swaps the file `Ombrivel.db` of a folder for another one as soon as something has
/// read it and closed it again, once each time it is armed: what was looked at is then not what is read next.
class BackupSwapper
{
public:
    /// `others` are names of files in the folder; each swap puts a hard link to one of them in place.
    BackupSwapper(const QString &folder, const QStringList &others)
    {
        const QByteArray real = QFile::encodeName(folder);
        std::vector<QByteArray> sources;
        for (const QString &other : others)
            sources.push_back(QFile::encodeName(other));
        int arming[2] = {-1, -1};
        int telling[2] = {-1, -1};
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(watch, 0);
        EXPECT_GE(::inotify_add_watch(watch, real.constData(), IN_CLOSE_NOWRITE), 0);
        const int inside = ::open(real.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_EQ(::pipe2(arming, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(telling, O_CLOEXEC), 0);

        m_process = ::fork();
        if (m_process != 0) {
            ::close(arming[0]);
            ::close(telling[1]);
            ::close(watch);
            ::close(inside);
            m_arming = arming[1];
            m_telling = telling[0];
            return;
        }
        // Nothing but system calls from here on: only this one of the test's threads goes on here. The files
        // that the test has open go, so that no lock on them outlives the test's own.
        for (int open = 3; open < 4096; ++open) {
            if (open != arming[0] && open != telling[1] && open != watch && open != inside)
                ::close(open);
        }
        alignas(inotify_event) char events[4096];
        for (unsigned char which = 0; ::read(arming[0], &which, 1) == 1;) {
            while (::read(watch, events, sizeof events) > 0) {
                // What was read before the arming does not count.
            }
            for (bool closed = false; !closed;) {
                pollfd waiting = {watch, POLLIN, 0};
                ::poll(&waiting, 1, -1);
                const ssize_t size = ::read(watch, events, sizeof events);
                for (ssize_t at = 0; at < size;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                    closed = closed || (event->len > 0 && std::strcmp(event->name, "Ombrivel.db") == 0);
                    at += ssize_t(sizeof(inotify_event) + event->len);
                }
            }
            ::linkat(inside, sources[which % sources.size()].constData(), inside, ".swap", 0);
            ::renameat(inside, ".swap", inside, "Ombrivel.db");
            [[maybe_unused]] const ssize_t told = ::write(telling[1], "s", 1);
        }
        ::_exit(0);
    }
    ~BackupSwapper()
    {
        ::close(m_arming);
        ::close(m_telling);
        if (m_process > 0)
            ::waitpid(m_process, nullptr, 0);
    }
    Q_DISABLE_COPY_MOVE(BackupSwapper)

    /// Swaps the file for the other one of that number once it has next been read.
    void arm(unsigned char other) { EXPECT_EQ(::write(m_arming, &other, 1), 1); }

    /// Whether the file has been swapped since it was armed, waiting a while for it.
    bool hasSwapped()
    {
        pollfd waiting = {m_telling, POLLIN, 0};
        char said = 0;
        return ::poll(&waiting, 1, 10'000) == 1 && ::read(m_telling, &said, 1) == 1;
    }

private:
    pid_t m_process = -1;
    int m_arming = -1;
    int m_telling = -1;
};

ino_t inodeOf(const QString &path)
{
    struct stat onDisk = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &onDisk), 0);
    return onDisk.st_ino;
}

class BackupTest : public WindowTest
{
protected:
    BackupTest()
    {
        QDir().mkpath(stick);
        addEntry(addPerson({.lname = "Lee", .fname = "Ann"}), march(9), "9:00", "17:00");
    }

    bool backUp(const QString &folder, const QString &outcome)
    {
        prompter.expect(backupQuestion, Answer::Yes);
        prompter.expectStart(outcome);
        return backUpData(context, folder);
    }

    bool restore(const QString &folder, const QString &outcome)
    {
        prompter.expect(restoreQuestion, Answer::Yes);
        prompter.expectStart(outcome);
        return restoreData(context, folder);
    }

    QString inData(const QString &name) const { return account.dataFolder() + '/' + name; }
    QStringList filesOnStick() const { return QDir(stick).entryList(QDir::Files | QDir::Hidden); }

    const QString stick = account.path("stick");
    const QString copy = stick + "/Ombrivel.db";
};

TEST_F(BackupTest, ABackupRestoresToTheSameRowsAndTheProgramEndsWithoutSaving)
{
    ASSERT_TRUE(start());
    const QStringList before = allRows();
    dialogs.expect("backup", [&](QDialog *dialog) {
        desktop.paths = {stick};
        click(dialog, "BrowseButton");
        click(dialog, "BrowseButton");
        prompter.expect(backupQuestion, Answer::No);
        click(dialog, "backupbutton");
        EXPECT_THAT(filesOnStick(), IsEmpty());
        prompter.expect(backupQuestion, Answer::Yes);
        prompter.expect(backedUp);
        click(dialog, "backupbutton");
    });
    trigger("backup");
    EXPECT_THAT(filesOnStick(), ElementsAre("Ombrivel.bak", "Ombrivel.db"));

    FixtureRows(db).DeleteRecs("DELETE FROM sched");
    const QByteArray replaced = fileContents(session.gs_DBPath);
    dialogs.expect("RestoreSchedData", [&](QDialog *dialog) {
        EXPECT_EQ(textOf(dialog, "TxtPath"), stick);
        prompter.expect(restoreQuestion, Answer::No);
        click(dialog, "RestoreButton");
        prompter.expect(restoreQuestion, Answer::Yes);
        prompter.expectStart(restored);
        click(dialog, "RestoreButton");
    });
    trigger("mnuRestore");

    EXPECT_TRUE(mainWindow().hasEnded());
    EXPECT_TRUE(fileContents(session.gs_DBPath) == fileContents(copy));
    EXPECT_TRUE(fileContents(inData("Ombrivel.tmp")) == replaced);
    restart();
    EXPECT_EQ(allRows(), before);
}

TEST_F(BackupTest, TheReminderAtExitLeadsToABackup)
{
    SetOption(db, "nrunsincebackup", "14");
    ASSERT_TRUE(start());
    prompter.expectStart("Halvenor highly recommends", Answer::Yes);
    dialogs.expect("backup", [&](QDialog *dialog) {
        type(dialog, "TxtPath", stick);
        prompter.expect(backupQuestion, Answer::Yes);
        prompter.expect(backedUp);
        click(dialog, "backupbutton");
    });
    trigger("mnuFExit");
    EXPECT_TRUE(mainWindow().hasEnded());
    EXPECT_TRUE(QFile::exists(copy));
}

TEST_F(BackupTest, TheLiveFolderIsRefusedHoweverItIsSpelled)
{
    QFile::link(account.dataFolder(), account.path("link"));
    for (const QString &folder : {inData(""), inData("."), account.path("link")}) {
        EXPECT_FALSE(backUp(folder, "You cannot backup to the folder containing the live"));
        EXPECT_FALSE(restore(folder, "You cannot restore from the folder containing the live"));
    }
    EXPECT_FALSE(backUp("", "Use browse to search for a folder to be used for the backup"));
    EXPECT_FALSE(restore("", "Use browse to search for a folder to be used for the restore"));
    EXPECT_EQ(lastBackupFolder(context), "");

    const QString otherCase = inData("../OMBRIVEL");
    QDir().mkpath(otherCase);
    EXPECT_TRUE(backUp(otherCase, backedUp));
}

TEST_F(BackupTest, ABackupIsNeverWrittenThroughALinkIntoTheLiveData)
{
    writeFile(inData("Ombrivel.bak"), "an older copy");
    const QByteArray dataFile = fileContents(session.gs_DBPath);
    QFile::link(session.gs_DBPath, stick + "/Ombrivel.bak");
    QDir().mkpath(account.path("card"));
    QFile::link(inData("Ombrivel.users"), account.path("card/Ombrivel.db"));
    for (const QString &folder : {stick, account.path("card")})
        EXPECT_FALSE(backUp(folder, "You cannot backup to the folder containing the live"));
    EXPECT_TRUE(fileContents(session.gs_DBPath) == dataFile);
    EXPECT_EQ(fileContents(inData("Ombrivel.bak")), "an older copy");
}

TEST_F(BackupTest, TheFolderIsRememberedWhereItLiesForStartsFromAnywhere)
{
    {
        const WorkingFolder started(account.path());
        EXPECT_TRUE(backUp("./stick/", backedUp));
    }
    EXPECT_EQ(lastBackupFolder(context), stick);
    EXPECT_TRUE(QFile::exists(copy));
}

TEST_F(BackupTest, EachFailureOfABackupHasItsMessage)
{
    EXPECT_FALSE(backUp(account.path("nowhere"), backupFailed + "2, "));

    QDir().mkpath(account.path("blocked/Ombrivel.db"));
    EXPECT_FALSE(backUp(account.path("blocked"), "Backup operation did not complete."));

    writeFile(copy, "earlier");
    {
        const Unprivileged user(account);
        QFile::setPermissions(stick, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(backUp(stick, "Error: Backup operation did not complete."));
        QFile::setPermissions(stick, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    {
        Colleague colleague(context);
        colleague.context.db.connection().execute("BEGIN EXCLUSIVE");
        db.connection().executeScript("PRAGMA busy_timeout = 0");
        EXPECT_FALSE(backUp(stick, "Ombrivel was unable to perform the backup."));
    }
    QFile::remove(session.gs_DBPath);
    EXPECT_FALSE(backUp(stick, backupFailed + "2, "));
    EXPECT_EQ(fileContents(copy), "earlier");
}

TEST_F(BackupTest, ABackupHoldsNothingOfAColleaguesUnfinishedWork)
{
    const QStringList before = allRows();
    {
        Colleague colleague(context);
        const Transaction unfinished(colleague.context.db);
        FixtureRows(colleague.context.db).DeleteRecs("DELETE FROM sched");
        EXPECT_TRUE(backUp(stick, backedUp));
        EXPECT_FALSE(restore(stick, restoreFailed));
    }
    EXPECT_EQ(GetDbUserCount(session.gs_DBPath), 1);
    EXPECT_TRUE(restore(stick, restored));
    EXPECT_EQ(allRows(), before);
}

TEST_F(BackupTest, ACopyThatFailsMidwayDestroysNothing)
{
    db.InsertRecs("INSERT INTO section VALUES (zeroblob(100000), '')");
    ASSERT_TRUE(backUp(stick, backedUp));
    const QByteArray earlier = fileContents(copy);
    db.connection().executeScript("DELETE FROM section; VACUUM");
    const QByteArray live = fileContents(session.gs_DBPath);
    {
        const SmallDisk full(live.size() / 2);
        EXPECT_FALSE(backUp(stick, backupFailed));
    }
    {
        const SmallDisk roomForTheLiveFileOnly(live.size());
        EXPECT_FALSE(restore(stick, restoreFailed));
    }
    EXPECT_TRUE(fileContents(copy) == earlier);
    EXPECT_TRUE(fileContents(session.gs_DBPath) == live);
    EXPECT_THAT(filesOnStick(), ElementsAre("Ombrivel.db"));
    EXPECT_FALSE(session.gb_Quitting);
}

TEST_F(BackupTest, OnlyASoundDataFileIsRestored)
{
    const QByteArray live = fileContents(session.gs_DBPath);
    EXPECT_FALSE(restore(stick, "A Ombrivel database file (Ombrivel.db) was not found"));

    writeFile(copy, {});
    SqlConnection(copy, db.key()).executeScript("CREATE TABLE recipes (name)");
    const QByteArray foreign = fileContents(copy);
    const QByteArray damaged = QByteArray(live).replace(live.size() - 6000, 100, QByteArray(100, 'x'));
    for (const QByteArray &contents :
         {QByteArray(), QByteArray("A letter"), foreign, damaged, live.left(live.size() / 2)}) {
        writeFile(copy, contents);
        EXPECT_FALSE(restore(stick, "The file " + copy + " is not a valid Ombrivel file."));
    }
    EXPECT_TRUE(fileContents(session.gs_DBPath) == live);
    EXPECT_FALSE(QFile::exists(inData("Ombrivel.tmp")));
}

TEST_F(BackupTest, NothingIsRestoredWhereOtherProgramsCannotBeSeen)
{
    ASSERT_TRUE(backUp(stick, backedUp));
    addSection("Later");
    const QByteArray live = fileContents(session.gs_DBPath);
    const QString seats = inData("Ombrivel.users");
    QFile::remove(seats);
    QDir().mkdir(seats);

    EXPECT_FALSE(restore(stick, restoreFailed));
    EXPECT_TRUE(fileContents(session.gs_DBPath) == live);
    EXPECT_FALSE(QFile::exists(inData("Ombrivel.tmp")));
}

TEST_F(BackupTest, ACrashedProgramsJournalIsNotPlayedIntoTheRestoredFile)
{
    const QStringList before = allRows();
    ASSERT_TRUE(backUp(stick, backedUp));
    addSection("Later");

    const QString journal = session.gs_DBPath + "-journal";
    db.connection().executeScript("BEGIN; DELETE FROM section");
    const QByteArray leftBehind = fileContents(journal);
    ASSERT_FALSE(leftBehind.isEmpty());
    db.CloseDB();
    writeFile(journal, leftBehind);

    EXPECT_TRUE(restore(stick, restored));
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(allRows(), before);
}

// The backup is swapped, right after it has been looked at, for an empty file, noise or a data file of
// another key: the copy that would be installed is that other file, and it never replaces the data file.
TEST_F(BackupTest, ABackupSwappedOnceItHasBeenCheckedIsNeverInstalled)
{
    ASSERT_TRUE(backUp(stick, backedUp));
    const QDir onStick(stick);
    ASSERT_TRUE(QFile::rename(copy, onStick.filePath(".good")));
    const QByteArray good = fileContents(onStick.filePath(".good"));
    writeFile(onStick.filePath(".empty"), {});
    QByteArray noise(32768, Qt::Uninitialized);
    for (qsizetype at = 0; at < noise.size(); ++at)
        noise[at] = char((at * 7919 + 13) % 251);
    writeFile(onStick.filePath(".noise"), noise);
    createDataFile(onStick.filePath(".good"), onStick.filePath(".foreign"), "another key");

    QStringList said;
    prompter.answerUnannounced([&](const Message &message) {
        said += message.text;
        return Answer::Ok;
    });
    const QString invalid = "The file " + copy + " is not a valid Ombrivel file.";
    int refused = 0;
    BackupSwapper swapper(stick, {".empty", ".noise", ".foreign"});
    for (unsigned char attempt = 0; attempt < 30; ++attempt) {
        SCOPED_TRACE(int(attempt));
        ASSERT_EQ(::link(QFile::encodeName(onStick.filePath(".good")).constData(),
                         QFile::encodeName(onStick.filePath(".placed")).constData()),
                  0);
        ASSERT_EQ(::rename(QFile::encodeName(onStick.filePath(".placed")).constData(),
                           QFile::encodeName(copy).constData()),
                  0);
        const QByteArray live = fileContents(session.gs_DBPath);
        const ino_t inode = inodeOf(session.gs_DBPath);
        said.clear();

        swapper.arm(attempt);
        prompter.expect(restoreQuestion, Answer::Yes);
        const bool restoredIt = restoreData(context, stick);
        ASSERT_TRUE(swapper.hasSwapped());
        ASSERT_EQ(said.size(), 1);
        if (restoredIt) {
            // The copy was taken before the swap.
            ASSERT_TRUE(fileContents(session.gs_DBPath) == good);
            EXPECT_TRUE(said[0].startsWith(restored));
            session.gb_Quitting = false;
            db.OpenDB();
        } else {
            ++refused;
            EXPECT_EQ(said[0], invalid);
            EXPECT_EQ(inodeOf(session.gs_DBPath), inode);
            EXPECT_TRUE(fileContents(session.gs_DBPath) == live);
        }
        EXPECT_THAT(QDir(account.dataFolder()).entryList({"Ombrivel.db.*"}, QDir::Files | QDir::Hidden),
                    IsEmpty());
    }
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace ombrivel
