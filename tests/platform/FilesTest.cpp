#include "platform/Files.h"

#include "platform/Locks.h"
#include "platform/UserSettings.h"
#include "support/Account.h"
#include "support/Printers.h"

#include <QDir>
#include <QScopeGuard>

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace ombrivel {
namespace {

TEST(FilesTest, ACopyThatFailsMidwayLeavesTheEarlierFileAndNothingElse)
{
    const Account account;
    const QDir folder(account.path("data"));
    writeFile(folder.filePath("source"), QByteArray(5000, 'x'));
    writeFile(folder.filePath("target"), "earlier");

    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    const auto restore = qScopeGuard([limit] { setrlimit(RLIMIT_FSIZE, &limit); });
    std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 4000;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THROW(copyFileSafely(folder.filePath("source"), folder.filePath("target")), FileError);
    EXPECT_EQ(fileContents(folder.filePath("target")), "earlier");
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({"source", "target"}));
}

TEST(FilesTest, AWriteIsKnownToReachAFileByEveryPathThatLeadsThere)
{
    const Account account;
    const QDir home(account.path());
    home.mkpath("folder/inner");
    const QString file = home.filePath("folder/file");
    const QString missing = home.filePath("folder/missing");
    writeFile(file, "x");
    QFile::link(file, home.filePath("link"));
    QFile::link(home.filePath("link"), home.filePath("link to link"));
    QFile::link("folder/missing", home.filePath("dangling"));
    QFile::link(home.filePath("folder"), home.filePath("folder link"));
    ASSERT_EQ(
        ::link(QFile::encodeName(file).constData(), QFile::encodeName(home.filePath("hard")).constData()), 0);

    const struct
    {
        QString path;
        QString file;
        bool writes;
    } cases[] = {
        {file, file, true},
        {home.filePath("folder/inner/../file"), file, true},
        {home.filePath("link to link"), file, true},
        {home.filePath("folder link/file"), file, true},
        {home.filePath("hard"), file, true},
        {home.filePath("dangling"), missing, true},
        {home.filePath("folder link/./missing"), missing, true},
        {home.filePath("folder/other"), file, false},
        {home.filePath("folder/other"), missing, false},
        {home.filePath("folder"), file, false},
        {"", file, false},
    };
    for (const auto &[path, target, writes] : cases)
        EXPECT_EQ(writesInto(path, target), writes) << path.toStdString() << " into " << target.toStdString();
}

/// The first of `length` links in a row in the folder, the last of which leads to `target`.
QString chainOfLinks(const QDir &folder, const QString &name, const QString &target, int length)
{
    QString next = target;
    for (int link = length; link > 0; --link) {
        const QString path = folder.filePath(name + QString::number(link));
        EXPECT_TRUE(QFile::link(next, path));
        next = path;
    }
    return next;
}

TEST(FilesTest, AChosenFileIsWrittenUnlessTheWriteWouldReallyReachASparedOne)
{
    const Account account;
    const QDir home(account.path());
    home.mkpath("data");
    const QString kept = home.filePath("data/kept");
    const QString notYet = home.filePath("data/not yet");
    const QString other = home.filePath("other");
    writeFile(kept, "kept");
    writeFile(other, "other");
    QFile::link(home.filePath("data"), home.filePath("data link"));
    QFile::link(home.filePath("loop b"), home.filePath("loop a"));
    QFile::link(home.filePath("loop a"), home.filePath("loop b"));
    ASSERT_EQ(
        ::link(QFile::encodeName(kept).constData(), QFile::encodeName(home.filePath("hard")).constData()), 0);

    const struct
    {
        QString path;
        QString written; ///< "" where the write is refused.
    } cases[] = {
        {chainOfLinks(home, "to kept ", kept, 40), ""},
        {chainOfLinks(home, "long to kept ", kept, 41), ""},
        {chainOfLinks(home, "long to other ", other, 41), ""},
        {home.filePath("loop a"), ""},
        {home.filePath("hard"), ""},
        {home.filePath("data link/../data/not yet"), ""},
        {chainOfLinks(home, "to not yet ", home.filePath("data link/not yet"), 3), ""},
        {chainOfLinks(home, "to other ", other, 40), other},
        {home.filePath("data link/new"), home.filePath("data/new")},
    };
    const QStringList spared = {kept, notYet};
    for (const auto &[path, written] : cases) {
        SCOPED_TRACE(path.toStdString());
        const auto write = [](QIODevice &file) { file.write("new"); };
        if (written.isEmpty()) {
            EXPECT_THROW(writeChosenFile(path, spared, write), WriteRefused);
        } else {
            writeChosenFile(path, spared, write);
            EXPECT_EQ(fileContents(written), "new");
        }
        EXPECT_EQ(fileContents(kept), "kept");
        EXPECT_FALSE(QFile::exists(notYet));
    }
    EXPECT_EQ(QDir(home.filePath("data")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"kept", "new"}));
}

TEST(FilesTest, AFolderThatMayBeSearchedAndWrittenButNotReadTakesTheFile)
{
    const Account account;
    QDir(account.path()).mkpath("closed/drop box");
    const auto setMode = [&](const QString &folder, mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(account.path(folder)).constData(), mode), 0);
    };
    {
        const Unprivileged user(account);
        setMode("closed", 0100);
        setMode("closed/drop box", 0300);
        writeChosenFile(account.path("closed/drop box/report"), {},
                        [](QIODevice &file) { file.write("new"); });
        setMode("closed/drop box", 0700);
        setMode("closed", 0700);
    }
    EXPECT_EQ(fileContents(account.path("closed/drop box/report")), "new");
}

struct stat onDisk(const QString &path)
{
    struct stat info = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

/// Writes and copies to each path, none of which may replace what is there.
void expectNothingReplaced(const Account &account, const QStringList &paths)
{
    writeFile(account.path("source"), "new");
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        const struct stat before = onDisk(path);
        EXPECT_THROW(writeChosenFile(path, {}, [](QIODevice &file) { file.write("new"); }), FileError);
        EXPECT_THROW(copyToChosenFile(account.path("source"), path, {}), FileError);
        const struct stat after = onDisk(path);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
    }
}

TEST(FilesTest, OnlyAPlainFileIsReplaced)
{
    const Account account;
    const QDir home(account.path());
    home.mkpath("folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.filePath("pipe")).constData(), 0644), 0);
    QFile::link(home.filePath("pipe"), home.filePath("link to pipe"));
    expectNothingReplaced(account,
                          {home.filePath("pipe"), home.filePath("link to pipe"), home.filePath("folder")});
    EXPECT_EQ(home.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"config", "data", "folder", "link to pipe", "pipe", "run", "source"}));
}

TEST(FilesTest, ADeviceNodeIsNeverReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Only root can make a device node.";
    // The nodes live on a file system of their own, seen only by this process.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "No mount namespace of its own: " << std::strerror(errno);
    const Account account;
    const QString devices = account.path("dev");
    QDir().mkpath(devices);
    if (::mount("tmpfs", QFile::encodeName(devices).constData(), "tmpfs", 0, "mode=0755") != 0)
        GTEST_SKIP() << "No file system for device nodes: " << std::strerror(errno);
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(devices).constData(), MNT_DETACH); });
    for (const auto &[name, minor] : {std::pair{"null", 3}, std::pair{"full", 7}}) {
        ASSERT_EQ(
            ::mknod(QFile::encodeName(devices + '/' + name).constData(), S_IFCHR | 0666, makedev(1, minor)),
            0);
    }
    QFile::link(devices + "/null", account.path("link to null"));
    expectNothingReplaced(account, {devices + "/null", devices + "/full", account.path("link to null")});
    EXPECT_EQ(QDir(devices).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"full", "null"}));
}

TEST(SeatFileTest, CountsOthersAndFreesASeatWithItsHolder)
{
    const Account account;
    SeatFile ours(account.path("seats"));
    {
        SeatFile first(account.path("seats"));
        SeatFile second(account.path("seats"));
        ASSERT_TRUE(first.takeSeat() && second.takeSeat());
        EXPECT_EQ(ours.othersSeated(), 2);
        EXPECT_FALSE(ours.takeAllSeats());
    }
    EXPECT_TRUE(ours.takeAllSeats());
    EXPECT_EQ(SeatFile(account.path("missing/seats")).othersSeated(), -1);
}

TEST(UserSettingsTest, KeepsAnyTextUnderALowerCaseName)
{
    const Account account;
    UserSettings().SaveSetting("DataLocation", "/srv/Zoë, \"Inc\"");
    EXPECT_EQ(UserSettings().GetSetting("datalocation"), "/srv/Zoë, \"Inc\"");
    EXPECT_EQ(UserSettings().GetSettingDword("NumRun"), 0);
    EXPECT_TRUE(fileContents(account.path("config/Halvenor/Ombrivel.ini")).contains("datalocation="));
}

} // namespace
} // namespace ombrivel
