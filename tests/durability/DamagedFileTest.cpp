#include "admin/Backup.h"
#include "core/OptionTable.h"
#include "durability/ComputerProcess.h"
#include "durability/EveryWindow.h"
#include "durability/SampleShop.h"
#include "mainwindow/ui/MainWindow.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <fcntl.h>

namespace ombrivel {
namespace {

struct Damage
{
    const char *name;
    /// Where the damaged bytes begin in a file of this many bytes. An empty range cuts the file off there.
    std::function<qint64(Database &db, qint64 size)> offset;
    qint64 length;
    /// The file can be rebuilt from what is left, without losing a row.
    bool repairable;
};

qint64 pageOf(Database &db, const QString &name)
{
    return (db.readNumber("SELECT rootpage FROM sqlite_master WHERE name = ?", {name}) - 1) * 4096;
}

const Damage damages[] = {
    {"salt", [](Database &, qint64) { return 0; }, 16, false},
    {"schema", [](Database &, qint64) { return 100; }, 200, false},
    {"entries", [](Database &db, qint64) { return pageOf(db, "sched") + 1000; }, 300, false},
    {"index", [](Database &db, qint64) { return pageOf(db, "sched_sday") + 500; }, 300, true},
    {"end", [](Database &, qint64 size) { return size - 1000; }, 600, false},
    {"cut", [](Database &, qint64 size) { return size / 2 + 7; }, 0, false},
    {"empty", [](Database &, qint64) { return 0; }, 0, false},
};

class DamagedFileTest : public EveryWindowTest, public testing::WithParamInterface<Damage>
{
protected:
    /// Damages the data file, or the copy of it at `path`.
    QByteArray damageFile(const QString &path = {})
    {
        const Damage &damage = GetParam();
        const qint64 offset = damage.offset(db, QFileInfo(session.gs_DBPath).size());
        db.CloseDB();
        const QString damagedPath = path.isEmpty() ? session.gs_DBPath : path;
        QFile file(damagedPath);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        if (damage.length == 0) {
            file.resize(offset);
        } else {
            QByteArray bytes(damage.length, '\0');
            for (qint64 index = 0; index < damage.length; ++index)
                bytes[index] = char(index * 37 + 11);
            file.seek(offset);
            file.write(bytes);
        }
        file.close();
        return fileContents(damagedPath);
    }
};

const QStringList messagesOfDamage = {
    "The Ombrivel database has become corrupt. This can sometimes happen if your machine crashes while "
    "running Ombrivel. Ombrivel will attempt to repair your database.",
    "Unable to repair database. Ombrivel will exit.",
};

// Damaged bytes end in a repair that keeps every row, or in a message and the end of the program with the
// file as it was, so that nothing more is lost. Never in a crash or a hang.
TEST_P(DamagedFileTest, TheProgramRepairsTheFileOrEndsWithAMessage)
{
    fillShop();
    const QStringList rowsBefore = allStoredRows(db);
    const QByteArray damaged = damageFile();
    watchdog.step("start");
    const bool started = start();
    if (started) {
        EXPECT_EQ(allStoredRows(db), rowsBefore);
        useEveryWindow();
    }
    watchdog.idle();

    for (const Shown &message : shown) {
        if (message.icon == Icon::Critical) {
            EXPECT_TRUE(messagesOfDamage.contains(message.text)) << message.text;
        }
    }
    if (GetParam().repairable) {
        ASSERT_TRUE(started);
        EXPECT_FALSE(mainWindow().hasEnded());
        EXPECT_EQ(integrityOf(db), "ok");
        EXPECT_EQ(fileContents(account.dataFolder() + "/Ombrivel.damaged"), damaged);
    } else {
        EXPECT_FALSE(started);
        EXPECT_EQ(fileContents(session.gs_DBPath), damaged);
    }
}

// The same damage done while the program runs, as by another computer, is found by the next read of it; a
// write that meets it fails as any other, and leaves the repair to that read or to the next start.
TEST_P(DamagedFileTest, DamageFoundWhileRunningEndsTheSameWay)
{
    fillShop();
    ASSERT_TRUE(start());
    const QByteArray damaged = damageFile();
    useEveryWindow();

    for (const Shown &message : shown) {
        if (message.icon == Icon::Critical) {
            EXPECT_TRUE(messagesOfDamage.contains(message.text) || message.text.startsWith(writeFailed))
                << message.text;
        }
    }
    // Damage in pages that no window reads goes unnoticed until the next start.
    if (mainWindow().hasEnded()) {
        EXPECT_FALSE(GetParam().repairable);
        EXPECT_EQ(fileContents(session.gs_DBPath), damaged);
    }
}

// A damaged backup is refused before it can take the place of sound data.
TEST_P(DamagedFileTest, ADamagedBackupIsNotRestored)
{
    fillShop();
    const QString backup = account.path("backup");
    QDir().mkpath(backup);
    db.copyTo(backup + "/Ombrivel.db");
    damageFile(backup + "/Ombrivel.db");
    const QByteArray live = fileContents(session.gs_DBPath);
    agreeing = true;

    EXPECT_FALSE(restoreData(context, backup));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "The file " + backup + "/Ombrivel.db is not a valid Ombrivel file.");
    EXPECT_EQ(fileContents(session.gs_DBPath), live);
    EXPECT_EQ(integrityOf(db), "ok");
}

INSTANTIATE_TEST_SUITE_P(Bytes, DamagedFileTest, testing::ValuesIn(damages),
                         [](const auto &info) { return std::string(info.param.name); });

using RepairUnderAColleagueTest = EveryWindowTest;

const QString heldOpen =
    "The Ombrivel database is damaged, but another program has it open, on this computer or on another one, "
    "so Ombrivel cannot repair it now and has not changed it. Close Ombrivel wherever else it is running, "
    "and "
    "any other program that uses the Ombrivel.db file, then start it again to repair the database. Ombrivel "
    "will exit.";

// A colleague's program would go on writing to the file that a repair swaps out: while one has it open, the
// damaged file stays as it is, and the user is told why.
TEST_F(RepairUnderAColleagueTest, NothingIsReplacedWhileAnotherProgramHasTheFileOpen)
{
    fillShop();
    const qint64 offset = pageOf(db, "sched_sday") + 500;
    db.CloseDB();
    auto colleague = std::make_unique<ComputerProcess>(session.gs_DataLocation);
    QFile file(session.gs_DBPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(offset));
    file.write(QByteArray(300, '\x5a'));
    file.close();
    const QByteArray damaged = fileContents(session.gs_DBPath);

    EXPECT_FALSE(start());
    EXPECT_EQ(criticalMessages(), heldOpen);
    EXPECT_TRUE(fileContents(session.gs_DBPath) == damaged);
    EXPECT_EQ(QDir(session.gs_DataLocation).entryList({"*.damaged*"}), QStringList());

    colleague.reset();
    shown.clear();
    ASSERT_TRUE(start());
    EXPECT_EQ(integrityOf(db), "ok");
    EXPECT_TRUE(fileContents(session.gs_DataLocation + "/Ombrivel.damaged") == damaged);
}

/// Whether a program has begun a write on the file, and holds the engine's lock for it.
bool writeIsUnderWay(const QString &dataFile)
{
    QFile file(dataFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0x40000001; // The writer's byte of the engine's locks.
    probe.l_len = 1;
    return ::fcntl(file.handle(), F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// The engine's own shell takes no seat, but the write that it has begun holds the file's lock: the repair
// changes nothing under it, and the shell's write is committed afterwards and kept by the repair that
// follows.
TEST_F(RepairUnderAColleagueTest, NothingIsReplacedWhileAnEngineShellHoldsAWrite)
{
    fillShop();
    const qint64 offset = pageOf(db, "sched_sday") + 500;
    db.CloseDB();
    QFile file(session.gs_DBPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(offset));
    file.write(QByteArray(300, '\x5a'));
    file.close();
    const QByteArray damaged = fileContents(session.gs_DBPath);

    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start("sqlcipher", {session.gs_DBPath});
    ASSERT_TRUE(shell.waitForStarted());
    shell.write("PRAGMA key = '" + QString(db.key()).replace('\'', "''").toUtf8()
                + "';\nPRAGMA cipher_compatibility = 3;\nPRAGMA cipher_page_size = 4096;\nBEGIN IMMEDIATE;\n"
                  "INSERT INTO options (optionname, optionvalue) VALUES ('fromshell', 'kept');\n");
    ASSERT_TRUE(shell.waitForBytesWritten());
    for (const QDeadlineTimer deadline(10'000); !writeIsUnderWay(session.gs_DBPath);) {
        ASSERT_FALSE(deadline.hasExpired()) << shell.readAll().toStdString();
        QThread::msleep(20);
    }

    EXPECT_FALSE(start());
    EXPECT_EQ(criticalMessages(), heldOpen);
    EXPECT_TRUE(fileContents(session.gs_DBPath) == damaged);
    EXPECT_EQ(QDir(session.gs_DataLocation).entryList({"*.damaged*"}), QStringList());

    shell.write("COMMIT;\nSELECT optionvalue FROM options WHERE optionname = 'fromshell';\n");
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(10'000));
    const QByteArray said = shell.readAll();
    EXPECT_TRUE(said.endsWith("kept\n") && !said.contains("Error")) << said.toStdString();

    shown.clear();
    ASSERT_TRUE(start());
    EXPECT_EQ(integrityOf(db), "ok");
    EXPECT_EQ(GetOption(db, "fromshell"), "kept");
}

using LeftoverJournalTest = EveryWindowTest;

// A crashed program's journal that is itself damaged is never played back into sound data.
TEST_F(LeftoverJournalTest, AJournalOfGarbageChangesNoRow)
{
    fillShop();
    const QStringList rowsBefore = allStoredRows(db);
    db.CloseDB();
    QByteArray garbage(3 * 4096 + 512, '\0');
    for (qsizetype index = 0; index < garbage.size(); ++index)
        garbage[index] = char(index * 131 + 7);
    writeFile(session.gs_DBPath + "-journal", garbage);

    watchdog.step("start");
    ASSERT_TRUE(start());
    watchdog.idle();
    EXPECT_EQ(allStoredRows(db), rowsBefore);
    EXPECT_EQ(integrityOf(db), "ok");
    EXPECT_EQ(criticalMessages(), "");
}

} // namespace
} // namespace ombrivel
