#include "durability/EveryWindow.h"
#include "durability/SampleShop.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/FixtureRows.h"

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
                FixtureRows(db).UdateRecs(QString("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?")
                                              .arg(table, fields.at(field % fields.size())),
                                          {value, rowids.at(index)});
        FixtureRows(db).InsertRecs(
            QString("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                .arg(table, fields.join("\", \""), QStringList(fields.size(), "?").join(", ")),
            SqlValues(fields.size(), value));
    }
}

/// Puts `value` into every stored setting but the passwords, which have a test of their own.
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
        FixtureRows(db).UdateRecs(QString("UPDATE %1 SET strttime = endtime, endtime = strttime").arg(table));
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

} // namespace
} // namespace ombrivel
