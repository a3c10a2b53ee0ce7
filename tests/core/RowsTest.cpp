#include "core/KnownItem.h"
#include "core/Workplace.h"
#include "support/DataTest.h"

namespace ombrivel {
namespace {

using RowsTest = DataTest;

TEST_F(RowsTest, NamesFollowThePreferredFormatAndSurviveAnUnknownOne)
{
    const std::pair<QString, const char *> cases[] = {
        {nameFormatSample(NameFormat::LastCommaFirst), "Lee, Ann"},
        {nameFormatSample(NameFormat::LastCommaInitial), "Lee, A"},
        {nameFormatSample(NameFormat::InitialDotLast), "A. Lee"},
        {nameFormatSample(NameFormat::FirstLast), "Ann Lee"},
        {nameFormatSample(NameFormat::LastOnly), "Lee"},
        {"nonsense", "Lee, Ann"},
    };
    for (const auto &[sample, expected] : cases) {
        options.gs_ReportNameFormat = sample;
        EXPECT_EQ(FormatPersonName(options, "Ann", "Lee"), expected);
        EXPECT_EQ(FormatPersonName(options, "", "Lee"), "Lee");
    }
}

TEST_F(RowsTest, TheWeekStartsOnTheSystemsNameElseTheEnglishOneElseSunday)
{
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(weekOf(march(9), "Dienstag"), (DateRange{march(3), march(9)}));
    EXPECT_EQ(weekOf(march(9), " monday").first, march(9));
    EXPECT_EQ(weekOf(march(9), "lundi").first, march(8));
    EXPECT_EQ(DayName(march(8)), "Sonntag");
    EXPECT_EQ(DayCode(QDate(2008, 12, 31)), "08366");
}

TEST_F(RowsTest, ADaysEntriesComeInTheChosenOrder)
{
    const qint64 lee = addPerson({.lname = "Lee", .primpos = "Cook"});
    const qint64 ames = addPerson({.lname = "ames", .primpos = "Host"});
    addEntry(lee, march(9), "14:00", "18:00", {.shift = "Late", .section = "Bar"});
    addEntry(ames, march(9), "9:00", "12:00", {.shift = "Mid", .section = "Patio"});
    addEntry(lee, march(9), "6:00", "10:00", {.shift = "Early", .section = "Yard"});
    addEntry(lee, march(9), "6:00", "10:00", {.sname = "Other"});

    const std::pair<const char *, QString> cases[] = {{"employee", "231"},  {"position", "312"},
                                                      {"shift", "312"},     {"section", "123"},
                                                      {"starttime", "321"}, {"Employee", "123"}};
    for (const auto &[sort, expected] : cases) {
        QString keys;
        for (const Entry &entry : readDailyEntries(db, "main", DateRange::oneDay(march(9)), sort))
            keys += QString::number(entry.schedid);
        EXPECT_EQ(keys, expected) << sort;
    }
}

TEST_F(RowsTest, APositionWithoutAColourIsGrey)
{
    addPosition("Cook", 10, 0x0000ff);
    addPosition("Host", 10, std::nullopt);
    const PositionColors colors(readPositions(db));
    EXPECT_EQ(colors.GetPositionColor("COOK"), StoredColor::fromRgb(255, 0, 0));
    EXPECT_EQ(colors.GetPositionColor("Host"), StoredColor::fromRgb(150, 150, 150));
}

// A shift held by key, as the quick bar holds it, after what may happen to it meanwhile: the key decides,
// whatever another shift is called now.
TEST_F(RowsTest, AHeldItemFollowsItsKeyThroughRenamesAndSwapsAndIsGoneAfterADelete)
{
    for (const char *name : {"Breakfast", "Lunch", "Dinner", "Night"})
        addShift(name, "09:00", "17:00");
    const ItemChoices shifts(db, ItemKind::Shift);
    const KnownItem dinner = shifts.named("dinner");
    EXPECT_EQ(dinner, (KnownItem{ItemKind::Shift, 3, "dinner"}));
    EXPECT_EQ(shifts.named("Brunch"), (KnownItem{ItemKind::Shift, 0, "Brunch"}));

    const struct
    {
        const char *what;
        const char *sql;
        std::optional<QString> name;
    } cases[] = {
        {"a change of letter case", "UPDATE shift SET name = 'DINNER' WHERE name = 'Dinner'", "dinner"},
        {"a rename", "UPDATE shift SET name = 'Supper' WHERE name = 'DINNER'", "Supper"},
        {"a new shift of the old name", "INSERT INTO shift (name) VALUES ('Dinner')", "Supper"},
        {"a swap of two names",
         "UPDATE shift SET name = '' WHERE name = 'Night'; UPDATE shift SET name = 'Night' WHERE name = "
         "'Supper'; UPDATE shift SET name = 'Supper' WHERE name = ''",
         "Night"},
        {"a delete, and a new shift of its name",
         "DELETE FROM shift WHERE rowid = 3; INSERT INTO shift (name) VALUES ('Night')", std::nullopt},
    };
    for (const auto &[what, sql, name] : cases) {
        db.connection().executeScript(sql);
        EXPECT_EQ(currentName(db, dinner), name) << what;
    }
    db.DeleteRecs("DELETE FROM shift WHERE name = 'Breakfast'");
    EXPECT_EQ(currentName(db, shifts.named("Breakfast")), std::nullopt) << "a delete";
    EXPECT_EQ(currentName(db, shifts.named("Brunch")), "Brunch") << "a typed name stands";
}

} // namespace
} // namespace ombrivel
