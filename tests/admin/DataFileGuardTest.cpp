#include "admin/Backup.h"
#include "admin/ScheduleExport.h"
#include "printing/ui/ListPrinting.h"
#include "support/WindowTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>

namespace ombrivel {
namespace {

const QString notOverDataFiles =
    "You cannot save over the Ombrivel data files. Please choose another file name or folder.";
const QString notIntoLiveFolder = "You cannot backup to the folder containing the live Ombrivel data, please "
                                  "select a different folder.";
const QString notFromLiveFolder = "You cannot restore from the folder containing the live Ombrivel data, "
                                  "please select a different folder.";

/// The data folder seen through a second mount point, for as long as this lives.
class SecondMount
{
public:
    SecondMount(const QString &folder, const QString &mountPoint)
        : m_mountPoint(QFile::encodeName(mountPoint))
    {
        QDir().mkpath(mountPoint);
        if (::mount(QFile::encodeName(folder).constData(), m_mountPoint.constData(), nullptr, MS_BIND,
                    nullptr)
            != 0)
            m_failure = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SecondMount()
    {
        if (m_failure.isEmpty())
            ::umount2(m_mountPoint.constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(SecondMount)

    /// Why the folder could not be mounted; "" once it is.
    const QString &failure() const { return m_failure; }

private:
    QByteArray m_mountPoint;
    QString m_failure;
};

/// Another process, which swaps a folder for a link to the data folder, and each of some names in the folder
/// for a link to the data file of that name, and back, over and over for as long as this lives. Between two
/// swaps it waits a while of its own choice, so that a check made meanwhile may pass. It needs no access to
/// the data folder.
class Swapper
{
public:
    /// Waits up to `quietNanoseconds` between two swaps.
    Swapper(const QString &folder, const QString &dataFolder, const QStringList &names, long quietNanoseconds)
    {
        QDir().mkpath(folder);
        const QByteArray real = QFile::encodeName(folder);
        const QByteArray link = real + ".link";
        EXPECT_EQ(::symlink(QFile::encodeName(dataFolder).constData(), link.constData()), 0);
        std::vector<QByteArray> targets;
        std::vector<QByteArray> files;
        for (const QString &name : names) {
            writeFile(folder + '/' + name, "a file of its own");
            files.push_back(QFile::encodeName(name));
            targets.push_back(QFile::encodeName(dataFolder + '/' + name));
        }
        const int inside = ::open(real.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_GE(inside, 0);

        m_process = ::fork();
        if (m_process != 0) {
            ::close(inside);
            return;
        }
        // Nothing but system calls from here on: only this one of the test's threads goes on here.
        for (std::uint32_t draw = 1;;) {
            draw = draw * 1'664'525 + 1'013'904'223;
            const long quiet = long(draw >> 8) % quietNanoseconds;
            timespec start = {};
            timespec now = {};
            ::clock_gettime(CLOCK_MONOTONIC, &start);
            do
                ::clock_gettime(CLOCK_MONOTONIC, &now);
            while ((now.tv_sec - start.tv_sec) * 1'000'000'000 + now.tv_nsec - start.tv_nsec < quiet);

            ::renameat2(AT_FDCWD, real.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
            for (std::size_t file = 0; file < files.size(); ++file) {
                ::symlinkat(targets[file].constData(), inside, ".swap");
                ::renameat(inside, ".swap", inside, files[file].constData());
            }
            ::renameat2(AT_FDCWD, real.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE);
            for (const QByteArray &file : files) {
                ::close(::openat(inside, ".swap", O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
                ::renameat(inside, ".swap", inside, file.constData());
            }
        }
    }
    ~Swapper()
    {
        if (m_process > 0) {
            ::kill(m_process, SIGKILL);
            ::waitpid(m_process, nullptr, 0);
        }
    }
    Q_DISABLE_COPY_MOVE(Swapper)

private:
    pid_t m_process = -1;
};

PrintedList staffList()
{
    return {"Staff", {QStringList{"Name"}, QStringList{"Lee, Ann"}}, {2000}, {Align::Left}};
}

/// One command that writes a file whose name the user has chosen.
struct Writer
{
    const char *name;
    /// Writes to `path`.
    std::function<void(const QString &path)> write;
    QString refusal;
    QString title;
    /// The start of the question that the command asks first, if any.
    QString question = {};
};

class DataFileGuardTest : public WindowTest
{
protected:
    void SetUp() override
    {
        addEntry(addPerson({.lname = "Lee", .fname = "Ann"}), march(9), "9:00", "17:00");
        ASSERT_TRUE(start());
        writeFile(inData("Ombrivel.bak"), "an older copy");
    }

    QString inData(const QString &name) const { return account.dataFolder() + '/' + name; }

    /// The checksum and inode of every file in the data folder, by name: a copy renamed over one of them
    /// has the same checksum.
    QMap<QString, QString> checksums() const
    {
        QMap<QString, QString> sums;
        const QDir folder(account.dataFolder());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            sums[name] = checksum(folder.filePath(name));
        return sums;
    }

    static QString checksum(const QString &file)
    {
        struct stat onDisk = {};
        ::lstat(QFile::encodeName(file).constData(), &onDisk);
        return QCryptographicHash::hash(fileContents(file), QCryptographicHash::Sha256).toHex() + " inode "
               + QString::number(qulonglong(onDisk.st_ino));
    }

    /// The first of `length` links in a row, the last of which leads to `target`.
    QString chain(const QString &target, int length)
    {
        const QString folder = account.path("chain" + QString::number(++m_chains));
        QDir().mkpath(folder);
        QString next = target;
        for (int link = length; link > 0; --link) {
            const QString path = folder + '/' + QString::number(link);
            EXPECT_TRUE(QFile::link(next, path));
            next = path;
        }
        return next;
    }

    /// Chooses `path` as the backup's safety copy or the restore's data file in a folder of its own.
    QString folderLeadingTo(const QString &name, const QString &path)
    {
        const QString folder = account.path("folder" + QString::number(++m_folders));
        QDir().mkpath(folder);
        EXPECT_TRUE(QFile::link(path, folder + '/' + name));
        return folder;
    }

    std::vector<Writer> writers()
    {
        const PrintedList list = staffList();
        return {
            {"PDF", [=, this](const QString &path) { printList(frame(), list, PrintTarget::pdf(path)); },
             notOverDataFiles, "Save PDF File"},
            {"RTF", [=, this](const QString &path) { printList(frame(), list, PrintTarget::rtf(path)); },
             notOverDataFiles, "Save RTF File"},
            {"print to file",
             [=, this](const QString &path) {
                 desktop.printInto(path);
                 printList(frame(), list);
             },
             notOverDataFiles, gs_AppTitle},
            {"export",
             [this](const QString &path) {
                 exportScheduleData(context, {{march(9), march(9)}}, [&] { return path; });
             },
             notOverDataFiles, "Save Export Data File"},
            {"backup",
             [this](const QString &path) {
                 EXPECT_FALSE(backUpData(context, folderLeadingTo("Ombrivel.bak", path)));
             },
             notIntoLiveFolder, "Ombrivel Backup", "If you have Ombrivel data at your backup location"},
            {"restore",
             [this](const QString &path) {
                 EXPECT_FALSE(restoreData(context, folderLeadingTo("Ombrivel.db", path)));
             },
             notFromLiveFolder, "Wrong Folder", "Are you sure you want to overwrite"},
        };
    }

    /// Tries every writer on every path, and expects each to be refused without a change in the data folder.
    void expectEveryWriterRefused(const QStringList &paths)
    {
        for (const Writer &writer : writers()) {
            for (const QString &path : paths) {
                SCOPED_TRACE(std::string(writer.name) + " to " + path.toStdString());
                const QMap<QString, QString> before = checksums();
                if (!writer.question.isEmpty())
                    prompter.expectStart(writer.question, Answer::Yes);
                prompter.expect(writer.refusal);
                writer.write(path);
                EXPECT_EQ(prompter.last().text, writer.refusal);
                EXPECT_EQ(prompter.last().title, writer.title);
                EXPECT_EQ(checksums(), before);
            }
        }
    }

private:
    int m_chains = 0;
    int m_folders = 0;
};

/// How many times a writer ran while the swapper raced it, and how often it was refused.
struct RaceCount
{
    int refused = 0;
    int written = 0;
};

std::ostream &operator<<(std::ostream &out, const RaceCount &count)
{
    return out << count.refused << " refused, " << count.written << " written";
}

} // namespace

TEST_F(DataFileGuardTest, NoWriterReachesADataFileThroughAnyOfTheirNames)
{
    const QDir folder(account.dataFolder());
    const QStringList names = {"Ombrivel.db",    "Ombrivel.db-journal", "Ombrivel.db-wal", "Ombrivel.db-shm",
                               "Ombrivel.users", "Ombrivel.bak",        "Ombrivel.tmp"};
    QStringList paths;
    for (const QString &name : names)
        paths += folder.filePath(name);
    const QString settings = context.settings.path();
    paths += {settings, settings + ".lock"};
    ASSERT_TRUE(QFile::exists(settings));
    const QString settingsBefore = checksum(settings);
    expectEveryWriterRefused(paths);
    EXPECT_EQ(checksum(settings), settingsBefore);
    for (const QString name : {"Ombrivel.db-journal", "Ombrivel.db-wal", "Ombrivel.db-shm", "Ombrivel.tmp"})
        EXPECT_FALSE(QFile::exists(folder.filePath(name))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(settings + ".lock"));
}

TEST_F(DataFileGuardTest, ASaveRacingAFolderAndANameSwappedForLinksReachesNoDataFile)
{
    const QMap<QString, QString> before = checksums();
    const QString folder = account.path("shared");
    RaceCount count;
    prompter.answerUnannounced([&](const Message &message) {
        EXPECT_EQ(message.text, notOverDataFiles);
        ++count.refused;
        return Answer::Ok;
    });
    {
        const Swapper swapper(folder, account.dataFolder(), {"Ombrivel.db"}, 200'000);
        for (int tries = 0; tries < 2000; ++tries) {
            exportScheduleData(context, {{march(9), march(9)}}, [&] { return folder + "/Ombrivel.db"; });
            ++count.written;
        }
    }
    count.written -= count.refused;
    std::cout << "Exports while the folder and the name were swapped: " << count << '\n';
    EXPECT_EQ(checksums(), before);
    EXPECT_GT(count.written, 0);
}

TEST_F(DataFileGuardTest, ABackupRacingAFolderAndItsNamesSwappedForLinksReachesNoDataFile)
{
    const QMap<QString, QString> before = checksums();
    const QString folder = account.path("backups");
    RaceCount count;
    prompter.answerUnannounced([&](const Message &message) {
        if (message.text.startsWith("If you have Ombrivel data at your backup location"))
            return Answer::Yes;
        EXPECT_TRUE(message.text == notIntoLiveFolder
                    || message.text == "Ombrivel data was backed up successfully")
            << message.text;
        ++(message.text == notIntoLiveFolder ? count.refused : count.written);
        return Answer::Ok;
    });
    {
        const Swapper swapper(folder, account.dataFolder(), {"Ombrivel.db", "Ombrivel.bak"}, 4'000'000);
        for (int tries = 0; tries < 1000; ++tries)
            static_cast<void>(backUpData(context, folder));
    }
    std::cout << "Backups while the folder and the names were swapped: " << count << '\n';
    EXPECT_EQ(checksums(), before);
    EXPECT_EQ(count.refused + count.written, 1000);
}

TEST_F(DataFileGuardTest, NoWriterReachesADataFileThroughALongChainOfLinksOrALoop)
{
    QFile::link(account.path("loop b"), account.path("loop a"));
    QFile::link(account.path("loop a"), account.path("loop b"));
    const QStringList rowsBefore = allRows();
    expectEveryWriterRefused({chain(session.gs_DBPath, 41), chain(inData("Ombrivel.bak"), 41),
                              chain(inData("Ombrivel.users"), 60), account.path("loop a")});
    EXPECT_EQ(fileContents(inData("Ombrivel.bak")), "an older copy");
    restart();
    EXPECT_EQ(allRows(), rowsBefore);
}

TEST_F(DataFileGuardTest, NoWriterCreatesADataFileThroughASecondMountOfTheDataFolder)
{
    const SecondMount mount(account.dataFolder(), account.path("mount"));
    if (!mount.failure().isEmpty())
        GTEST_SKIP() << "The data folder cannot be mounted a second time here: "
                     << mount.failure().toStdString();
    const QString seen = account.path("mount");
    expectEveryWriterRefused(
        {seen + "/Ombrivel.db-journal", seen + "/Ombrivel.tmp", chain(seen + "/Ombrivel.tmp", 2)});
    EXPECT_FALSE(QFile::exists(inData("Ombrivel.db-journal")));
    EXPECT_FALSE(QFile::exists(inData("Ombrivel.tmp")));

    // Any other name in that folder is a file like any other.
    printList(frame(), staffList(), PrintTarget::pdf(seen + "/staff.pdf"));
    EXPECT_TRUE(QFile::exists(inData("staff.pdf")));
}

} // namespace ombrivel
