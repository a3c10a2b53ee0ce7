#include "platform/Files.h"

#include "platform/Locks.h"
#include "platform/UserSettings.h"
#include "support/Account.h"
#include "support/Printers.h"

#include <QDir>
#include <QScopeGuard>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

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
