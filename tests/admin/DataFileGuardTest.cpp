#include "admin/Backup.h"
#include "admin/ScheduleExport.h"
#include "printing/ui/ListPrinting.h"
#include "support/WindowTest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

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

    /// The checksum of every file in the data folder, by name.
    QMap<QString, QByteArray> checksums() const
    {
        QMap<QString, QByteArray> sums;
        const QDir folder(account.dataFolder());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            sums[name] =
                QCryptographicHash::hash(fileContents(folder.filePath(name)), QCryptographicHash::Sha256)
                    .toHex();
        }
        return sums;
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
                const QMap<QString, QByteArray> before = checksums();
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

} // namespace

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
