#include "core/DataFile.h"
#include "durability/ShopTest.h"
#include "support/FixtureRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <random>

namespace ombrivel {
namespace {

constexpr int killsPerCommand = 12;
constexpr int startTimeout = 20'000;

/// Each bulk command in a program of its own, killed at points spread over its run. Whenever it dies, the
/// file must be sound and hold the rows from before the command or those from after it, nothing between.
class KilledWriterTest : public ShopTest, public testing::WithParamInterface<const char *>
{
protected:
    KilledWriterTest()
        : ShopTest(120)
    {
        // What a restore brings back: the same shop a little earlier, without the "Other" schedule.
        FixtureRows(context.db).DeleteRecs("DELETE FROM sched WHERE sname = 'Other'", {});
        m_restoreFolder = copyOfData("restore");
        FixtureRows(context.db)
            .DeleteRecs("DELETE FROM sched WHERE sname = 'Main' AND sday > ?", {sampleToday()});
        m_original = copyOfData("original");
        m_before = storedRowsIn(m_original);
    }

    /// Starts the command on a fresh copy of the data and waits until it is about to begin.
    QString startWriter(QProcess &writer, const QString &copyName)
    {
        const QString folder = account.path(copyName);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile::copy(QDir(m_original).filePath(dataFileName), QDir(folder).filePath(dataFileName));
        writer.setProgram(QCoreApplication::applicationDirPath() + "/durability-writer");
        writer.setArguments({GetParam(), folder, m_restoreFolder});
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        EXPECT_TRUE(writer.waitForStarted(startTimeout));
        while (!writer.canReadLine() && writer.waitForReadyRead(startTimeout)) {
        }
        EXPECT_EQ(writer.readLine().trimmed(), "ready");
        return folder;
    }

    /// The rows of the data file in the folder, once a sound file has been checked.
    QStringList storedRowsIn(const QString &folder)
    {
        AgreeingPrompter reader;
        Session session;
        session.gs_DBPath = QDir(folder).filePath(dataFileName);
        Database db(reader, session, databasePassword(context.settings));
        const QString integrity = integrityOf(db);
        EXPECT_EQ(integrity, "ok");
        return allStoredRows(db);
    }

    QString m_restoreFolder;
    QString m_original;
    QStringList m_before;
};

TEST_P(KilledWriterTest, AKilledCommandLeavesTheRowsFromBeforeOrAfter)
{
    QProcess writer;
    const QString finished = startWriter(writer, "finished");
    ASSERT_TRUE(writer.waitForFinished(120'000));
    ASSERT_EQ(writer.exitCode(), 0);
    const QByteArray done = writer.readLine().trimmed();
    ASSERT_TRUE(done.startsWith("done ")) << done.constData();
    const qint64 runMicroseconds = std::max<qint64>(done.mid(5).toLongLong(), 1000);
    const QStringList after = storedRowsIn(finished);
    ASSERT_NE(after, m_before) << "the command changed nothing";

    std::mt19937 random(20261229);
    std::uniform_int_distribution<qint64> moment(0, runMicroseconds * 6 / 5);
    int leftBefore = 0;
    int leftAfter = 0;
    for (int kill = 0; kill < killsPerCommand; ++kill) {
        QProcess victim;
        const QString folder = startWriter(victim, QString("killed%1").arg(kill));
        QThread::usleep(static_cast<unsigned long>(moment(random)));
        victim.kill();
        victim.waitForFinished(startTimeout);
        const QStringList rows = storedRowsIn(folder);
        leftBefore += rows == m_before;
        leftAfter += rows == after;
        EXPECT_TRUE(rows == m_before || rows == after) << "kill " << kill << " left a mixture";
    }
    // How the kills fell, for a look at whether they come at the moments that matter.
    RecordProperty("left_before", leftBefore);
    RecordProperty("left_after", leftAfter);
}

INSTANTIATE_TEST_SUITE_P(BulkCommands, KilledWriterTest,
                         testing::Values("rebuild", "copy", "save-as", "rename", "get-default", "restore"),
                         commandTestName);

} // namespace
} // namespace ombrivel
