#include "platform/SqlConnection.h"
#include "support/DataTest.h"

namespace ombrivel {
namespace {

using SqlTest = DataTest;

TEST_F(SqlTest, BindsEachTypeInItsStoredForm)
{
    EXPECT_THAT(rows("SELECT ?, ?, ?, ?, ?, ?, ?, ?",
                     {march(9), at("22:00"), WallTime(march(9), at("6:05")), true, Money::fromDouble(10.0125),
                      QDate(), QString(), std::optional<int>()}),
                ElementsAre("2026-03-09|22:00:00|2026-03-09 06:05:00|1|10.0125|NULL||NULL"));
    EXPECT_THROW(rows("SELECT ?, ?", {1}), SqlError);
}

TEST_F(SqlTest, NonsenseReadsAsEmpty)
{
    db.forEachRow("SELECT NULL, 'soon', '2026-13-40 99:00:00', x'00ff'", {}, [](const SqlRow &row) {
        for (int column = 0; column < row.columnCount(); ++column) {
            EXPECT_FALSE(row.date(column).isValid());
            EXPECT_FALSE(row.time(column).isValid());
            EXPECT_FALSE(row.dateTime(column).isValid());
        }
        EXPECT_EQ(row.money(1), Money());
    });
}

TEST_F(SqlTest, TextsIgnoreCaseInEveryAlphabet)
{
    for (const char *name : {"Éclair", "bar", "Bar_2", "BARN"})
        addSection(name);
    EXPECT_THAT(rows("SELECT name FROM section WHERE name = 'éCLAIR'"), ElementsAre("Éclair"));
    EXPECT_THAT(rows("SELECT name FROM section ORDER BY name"),
                ElementsAre("bar", "Bar_2", "BARN", "Éclair"));
}

TEST_F(SqlTest, RepeatedTextsReadAsEachRowsOwn)
{
    QStringList read;
    RepeatedTexts texts;
    db.forEachRow("SELECT ' Lee ' UNION ALL SELECT 'Lee' UNION ALL SELECT ' Lee ' UNION ALL SELECT 'Łukasz' "
                  "UNION ALL SELECT NULL UNION ALL SELECT ''",
                  {}, [&](const SqlRow &row) {
                      const QString text = texts.NullToEmpty(row, 0);
                      EXPECT_EQ(text, row.NullToEmpty(0));
                      read += text;
                  });
    EXPECT_THAT(read, ElementsAre("Lee", "Lee", "Lee", "Łukasz", "", ""));
}

} // namespace
} // namespace ombrivel
