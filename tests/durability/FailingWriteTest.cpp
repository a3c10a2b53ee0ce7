#include "durability/ShopTest.h"

namespace ombrivel {
namespace {

const QString writeFailed = "Unable to update database [";

/// Each bulk command, broken off by a failure of its first, second, third ... row write, until it gets
/// through. Every failure must leave all rows as they were, and say so once.
class FailingWriteTest : public ShopTest, public testing::WithParamInterface<const char *>
{
protected:
    FailingWriteTest()
        : ShopTest(21)
    {}

    /// Makes the `count`th row that any statement inserts, changes or deletes fail, counted from now.
    void failRowWrite(qint64 count)
    {
        SqlConnection &connection = context.db.connection();
        connection.executeScript(QString("DROP TABLE IF EXISTS temp.row_writes; "
                                         "CREATE TEMP TABLE row_writes (done INTEGER, failing INTEGER); "
                                         "INSERT INTO temp.row_writes VALUES (0, %1)")
                                     .arg(count));
        QStringList tables;
        connection.query(
            "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'", {},
            [&](const SqlRow &row) { tables += row.text(0); });
        for (const QString &table : tables) {
            for (const char *statement : {"INSERT", "UPDATE", "DELETE"}) {
                connection.executeScript(
                    QString(
                        "CREATE TEMP TRIGGER IF NOT EXISTS \"count_%1_%2\" BEFORE %1 ON main.\"%2\" BEGIN "
                        "UPDATE row_writes SET done = done + 1; "
                        "SELECT RAISE(ABORT, 'refused') FROM row_writes WHERE done = failing; END")
                        .arg(statement, table));
            }
        }
    }

    /// Runs the command; true when it failed.
    bool runFailing()
    {
        prompter.shown.clear();
        bool thrown = false;
        try {
            bulkCommand(GetParam()).run(context, {});
        } catch (const ReportedFailure &) {
            thrown = true;
        }
        const bool told = std::ranges::any_of(
            prompter.shown, [](const QString &text) { return text.startsWith(writeFailed); });
        EXPECT_EQ(thrown, told) << "a failure must be told, and nothing told that did not fail";
        return thrown || told;
    }
};

TEST_P(FailingWriteTest, AFailedRowWriteChangesNothingAndIsToldOnce)
{
    const QStringList before = allStoredRows(context.db);
    const Session session = context.session;
    qint64 count = 1;
    int failures = 0;
    for (; count < 1'000'000; count = count < 8 ? count + 1 : count * 3 / 2) {
        failRowWrite(count);
        if (!runFailing())
            break;
        ++failures;
        SCOPED_TRACE(QString("failing row write %1").arg(count).toStdString());
        EXPECT_EQ(std::ranges::count_if(prompter.shown,
                                        [](const QString &text) { return text.startsWith(writeFailed); }),
                  1);
        EXPECT_EQ(allStoredRows(context.db), before);
        EXPECT_EQ(context.session.openScheduleName(), session.openScheduleName());
        EXPECT_EQ(context.session.undo.has_value(), session.undo.has_value());
        if (testing::Test::HasFailure())
            return;
    }
    RecordProperty("broken_off", failures);
    EXPECT_GT(failures, 0) << "the command wrote nothing";
    EXPECT_NE(allStoredRows(context.db), before) << "the command did nothing once it could";
}

INSTANTIATE_TEST_SUITE_P(BulkCommands, FailingWriteTest,
                         testing::Values("rebuild", "fill", "copy", "save-as", "rename", "get-default"),
                         commandTestName);

} // namespace
} // namespace ombrivel
