#include "admin/Backup.h"
#include "core/DataFile.h"
#include "durability/EveryWindow.h"
#include "durability/SampleShop.h"
#include "mainwindow/ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ombrivel {
namespace {

struct Column
{
    QString name;
    bool isKey;
};

QStringList tablesOf(Database &db)
{
    return db.readTexts("SELECT name FROM sqlite_master WHERE type = 'table' "
                        "AND name NOT IN ('options', 'sqlite_sequence') ORDER BY name");
}

std::vector<Column> columnsOf(Database &db, const QString &table)
{
    std::vector<Column> columns;
    db.forEachRow("PRAGMA table_info(\"" + table + "\")", {}, [&](const SqlRow &row) {
        columns.push_back({row.text(1), row.boolean(5)});
    });
    return columns;
}

/// Puts `value` into two fields of every row of every table, a different pair in each row so that each
/// field holds it somewhere, and adds to each table a row that holds it in every field.
void putEverywhere(Database &db, const SqlValue &value)
{
    for (const QString &table : tablesOf(db)) {
        QStringList fields;
        for (const Column &column : columnsOf(db, table))
            if (!column.isKey)
                fields += column.name;
        const QList<qint64> rowids = [&] {
            QList<qint64> keys;
            db.forEachRow("SELECT rowid FROM \"" + table + "\" ORDER BY rowid", {},
                          [&](const SqlRow &row) { keys += row.id(0); });
            return keys;
        }();
        for (qsizetype index = 0; index < rowids.size(); ++index)
            for (const qsizetype field : {index, index + fields.size() / 2})
                db.UdateRecs(QString("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?")
                                 .arg(table, fields.at(field % fields.size())),
                             {value, rowids.at(index)});
        db.InsertRecs(QString("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                          .arg(table, fields.join("\", \""), QStringList(fields.size(), "?").join(", ")),
                      SqlValues(fields.size(), value));
    }
}

/// The same for the stored settings, but for the passwords, which would keep the program shut.
void putIntoOptions(Database &db, const SqlValue &value)
{
    db.UdateRecs("UPDATE options SET optionvalue = ? WHERE optionname NOT LIKE 'password%'", {value});
}

struct OddRows
{
    const char *name;
    std::function<void(Database &db)> damage;
};

void swapStartAndEnd(Database &db)
{
    for (const char *table : {"sched", "scheddefault", "schedpaste", "shift"})
        db.UdateRecs(QString("UPDATE %1 SET strttime = endtime, endtime = strttime").arg(table));
}

const OddRows oddRows[] = {
    {"null", [](Database &db) { putEverywhere(db, std::nullopt); }},
    {"empty", [](Database &db) { putEverywhere(db, QString()); }},
    {"words", [](Database &db) { putEverywhere(db, "not a number"); }},
    {"largest", [](Database &db) { putEverywhere(db, std::numeric_limits<qint64>::max()); }},
    {"smallest", [](Database &db) { putEverywhere(db, std::numeric_limits<qint64>::min()); }},
    {"hugefraction", [](Database &db) { putEverywhere(db, -1.5e308); }},
    {"malformed", [](Database &db) { putEverywhere(db, "2026-02-30 25:61:99"); }},
    {"otherorder", [](Database &db) { putEverywhere(db, "09/03/2026 10:00 PM"); }},
    {"long", [](Database &db) { putEverywhere(db, QString(longestStoredText, QChar(u'W'))); }},
    {"firstday", [](Database &db) { putEverywhere(db, "0001-01-01 00:00:00"); }},
    {"lastday", [](Database &db) { putEverywhere(db, "9999-12-31 23:59:59"); }},
    {"reversed", swapStartAndEnd},
    {"optionwords", [](Database &db) { putIntoOptions(db, "not a number"); }},
    {"optionlargest", [](Database &db) { putIntoOptions(db, std::numeric_limits<qint64>::max()); }},
    {"optionsmallest", [](Database &db) { putIntoOptions(db, -1.5e308); }},
    {"optionnull", [](Database &db) { putIntoOptions(db, std::nullopt); }},
};

class OddRowsTest : public EveryWindowTest, public testing::WithParamInterface<OddRows>
{
};

// Nonsense that another program, an old version or a damaged disk has left reads as the field's empty
// value: every window opens and closes, and no read fails.
TEST_P(OddRowsTest, EveryWindowOpensOnNonsense)
{
    fillShop();
    {
        Transaction transaction(db);
        GetParam().damage(db);
        transaction.commit();
    }
    ASSERT_TRUE(start());
    useEveryWindow();
    // The commands that compute the most from what they read, carried through.
    agreeing = true;
    for (const BulkCommand &command : bulkCommands()) {
        if (QString(command.name) == "restore")
            continue;
        watchdog.step(command.name);
        frame().attempt([&] { command.run(context, {}); });
    }
    watchdog.idle();

    EXPECT_FALSE(mainWindow().hasEnded());
    EXPECT_EQ(criticalMessages(), "");
    EXPECT_EQ(integrityOf(db), "ok");
}

INSTANTIATE_TEST_SUITE_P(Fields, OddRowsTest, testing::ValuesIn(oddRows),
                         [](const auto &info) { return std::string(info.param.name); });

struct OddPassword
{
    const char *name;
    SqlValue stored;
    /// What lets the owner in; nothing when no password is asked.
    std::optional<QString> typed;
};

const OddPassword oddPasswords[] = {
    {"null", std::nullopt, std::nullopt},
    {"blanks", "   ", std::nullopt},
    {"words", "not a hash", "not a hash"},
    {"number", std::numeric_limits<qint64>::max(), "9223372036854775807"},
    {"long", QString(longestStoredText, QChar(u'p')), QString(longestStoredText, QChar(u'p'))},
    {"halfhash", "$argon2id$v=19$m=65536", "$argon2id$v=19$m=65536"},
};

class OddPasswordTest : public EveryWindowTest, public testing::WithParamInterface<OddPassword>
{
};

// A stored password that is no hash is taken for one that an older version kept as it was typed.
TEST_P(OddPasswordTest, TheOwnerGetsInWithWhatIsStored)
{
    fillShop();
    db.UdateRecs("UPDATE options SET optionvalue = ? WHERE optionname = 'passwordowner'",
                 {GetParam().stored});
    if (GetParam().typed) {
        dialogs.expect("enterpassword", [&](QDialog *dialog) {
            type(dialog, "password", *GetParam().typed);
            click(dialog, "OKButton");
        });
    }
    watchdog.step("start");
    ASSERT_TRUE(start());
    watchdog.idle();

    EXPECT_TRUE(context.rights.allows(Right::Owner));
    EXPECT_EQ(criticalMessages(), "");
    EXPECT_THAT(shown, IsEmpty()) << shown.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Stored, OddPasswordTest, testing::ValuesIn(oddPasswords),
                         [](const auto &info) { return std::string(info.param.name); });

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

} // namespace
} // namespace ombrivel
