#include "platform/Files.h"

#include "platform/Locks.h"
#include "platform/UserSettings.h"
#include "support/Account.h"
#include "support/Printers.h"

#include <QDir>
#include <QScopeGuard>

#include <gtest/gtest.h>
#include <sys/resource.h>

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
