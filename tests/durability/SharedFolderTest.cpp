#include "core/DataFile.h"
#include "durability/ShopTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

namespace ombrivel {
namespace {

constexpr int writers = 4;
constexpr int slotsEach = 40;
constexpr int finishTimeout = 120'000;

/// Several programs on one data folder, as on the computers of a shop that shares it.
class SharedFolderTest : public ShopTest
{
protected:
    SharedFolderTest()
        : ShopTest(14)
    {
        context.db.CloseDB();
    }

    void startWriter(QProcess &writer, int lane, int count)
    {
        writer.setProgram(QCoreApplication::applicationDirPath() + "/durability-writer");
        writer.setArguments(
            {"add-slots", account.dataFolder(), QString::number(lane), QString::number(count)});
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        ASSERT_TRUE(writer.waitForStarted());
        while (!writer.canReadLine() && writer.waitForReadyRead(finishTimeout)) {
        }
        ASSERT_EQ(writer.readLine().trimmed(), "ready");
    }

    static void letGo(QProcess &writer)
    {
        writer.write("go\n");
        writer.closeWriteChannel();
    }

    /// The lines of the writer's output that begin with `word`, without it.
    static QStringList linesOf(QByteArray output, const QString &word)
    {
        QStringList found;
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith(word.toUtf8() + ' '))
                found += QString::fromUtf8(line.mid(word.size() + 1));
        return found;
    }

    QStringList storedKeys()
    {
        QStringList keys;
        context.db.connection().query("SELECT schedid FROM sched ORDER BY schedid", {},
                                      [&](const SqlRow &row) { keys += row.text(0); });
        return keys;
    }
};

TEST_F(SharedFolderTest, EveryWriteReportedDoneIsThere)
{
    QProcess programs[writers];
    for (int lane = 0; lane < writers; ++lane)
        startWriter(programs[lane], 8 + lane, slotsEach);
    for (QProcess &program : programs)
        letGo(program);
    QStringList reported;
    for (QProcess &program : programs) {
        ASSERT_TRUE(program.waitForFinished(finishTimeout));
        EXPECT_EQ(program.exitCode(), 0);
        const QByteArray output = program.readAll();
        reported += linesOf(output, "added");
        // A write that waited too long for the others is refused with its one message, never lost in
        // silence.
        const qsizetype refused = slotsEach - linesOf(output, "added").size();
        EXPECT_EQ(linesOf(output, "told").size(), refused);
    }
    EXPECT_GT(reported.size(), 0);
    EXPECT_EQ(integrityOf(context.db), "ok");
    const QStringList stored = storedKeys();
    for (const QString &key : reported)
        EXPECT_TRUE(stored.contains(key)) << "entry " << key.toStdString() << " was reported stored";
    EXPECT_EQ(QSet<QString>(reported.begin(), reported.end()).size(), reported.size());
}

TEST_F(SharedFolderTest, ALockHeldElsewhereEndsInAMessageNotAHang)
{
    SqlConnection &connection = context.db.connection();
    QProcess writer;
    startWriter(writer, 12, 1);
    connection.executeScript("BEGIN IMMEDIATE");
    QElapsedTimer waited;
    waited.start();
    letGo(writer);
    ASSERT_TRUE(writer.waitForFinished(finishTimeout));
    connection.executeScript("ROLLBACK");

    const QByteArray output = writer.readAll();
    EXPECT_THAT(linesOf(output, "added"), testing::IsEmpty());
    const QStringList told = linesOf(output, "told");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Unable to update database [")) << told[0].toStdString();
    EXPECT_LT(waited.elapsed(), 30'000);
}

} // namespace
} // namespace ombrivel
