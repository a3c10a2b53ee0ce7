#include "core/KnownItem.h"
#include "core/OptionStore.h"
#include "core/OptionTable.h"
#include "core/Placement.h"
#include "core/Upgrade.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

using OptionsTest = DataTest;

TEST_F(OptionsTest, SetAddsARowOnceAndUpdateNever)
{
    SetOption(db, "Colour", "it's red");
    SetOption(db, "COLOUR", " it's blue ");
    UpdateOption(db, "size", "3");
    EXPECT_THAT(rows("SELECT * FROM options WHERE optionname IN ('colour', 'size')"),
                ElementsAre("Colour| it's blue "));
    EXPECT_EQ(GetOption(db, "mainx"), "");
}

TEST_F(OptionsTest, AnEmptyTableGetsItsFirstRowsAndStartsAreCounted)
{
    db.DeleteRecs("DELETE FROM options");
    getoptions(context);
    EXPECT_THAT(rows("SELECT * FROM options ORDER BY optionname"),
                ElementsAre("dailyflexgridshowposition|No", "firstdayofweek|Sunday", "nrun|1",
                            "nrunsincebackup|1", "reportdateformat|short date", "reportunassigned|False",
                            "tooldateformat|dtplongdate"));
    getoptions(context);
    EXPECT_EQ(options.gi_RunNumber, 2);
}

TEST_F(OptionsTest, OnlyAnUnreadableValueTakesItsDefault)
{
    const std::pair<const char *, const char *> stored[] = {
        {"gb_CheckConflictsDuringCopy", "Yes"},
        {"gi_OvertimeThreshold", "many"},
        {"gd_OvertimeFactor", "1,75"},
        {"gb_AlertForOvertime", "0"},
        {"reportunassigned", "Yes"},
        {"gi_ReportNumDays", "x"},
        {"gb_repweekemptime", "FALSE"},
        {"tooldateformat", "3"},
        {"tooldatecustomformat", "mm/dd/yyyy"},
    };
    for (const auto &[name, value] : stored)
        SetOption(db, name, value);

    prompter.expect("Unable to load Ombrivel options.");
    getoptions(context);
    prompter.expect("Unable to load Ombrivel Report Options.");
    LoadReportOptions(context);

    EXPECT_EQ(options.gi_OvertimeThreshold, 40);
    EXPECT_EQ(options.gd_OvertimeFactor, 1.75);
    EXPECT_FALSE(options.gb_AlertForOvertime);
    EXPECT_TRUE(options.gb_ReportUnassigned);
    EXPECT_EQ(options.gi_ReportNumDays, 7);
    EXPECT_FALSE(options.gb_RepWeekEmpTime);
    EXPECT_EQ(options.tooldatecustomformat, "MM/dd/yyyy");
}

TEST_F(OptionsTest, WhatAGermanComputerSavesAnAmericanOneReads)
{
    QLocale::setDefault(QLocale(QLocale::German));
    options.gd_OvertimeFactor = 2.25;
    options.setFont(FontFamily::RepMonth, {"Serif", 11, true, false});
    options.gb_RepWeekPosTotalHrs = true;
    const qint64 commits = db.counters().commits;
    saveOptions(context);
    EXPECT_EQ(db.counters().commits, commits + 1);
    EXPECT_EQ(GetOption(db, "gd_OvertimeFactor"), "2,25");

    QLocale::setDefault(QLocale::c());
    options = {};
    getoptions(context);
    LoadReportOptions(context);
    EXPECT_EQ(options.gd_OvertimeFactor, 2.25);
    EXPECT_EQ(options.font(FontFamily::RepMonth), (ReportFont{"Serif", 11, true, false}));
    EXPECT_FALSE(options.gb_RepWeekPosTotalHrs);
}

TEST_F(OptionsTest, AMaximisedWindowKeepsItsNormalOutline)
{
    EXPECT_FALSE(readPlacement(db, "ReportWeek").has_value());
    writePlacement(db, prompter, "ReportWeek", Placement::of({10, 20, 3000, 400}, WindowState::Normal));
    writePlacement(db, prompter, "ReportWeekConfig", Placement::of({1, 1, 1, 1}, WindowState::Normal));
    writePlacement(db, prompter, "ReportWeek", Placement::of({0, 0, 9, 9}, WindowState::Maximized));
    writePlacement(db, prompter, "ReportWeek", Placement::of({0, 0, 9, 9}, WindowState::Minimized));
    EXPECT_EQ(readPlacement(db, "ReportWeek"), (Placement{150, 300, 45000, 6000, WindowState::Maximized}));
}

TEST_F(OptionsTest, APlacementWhoseRowsCannotBeReadIsNotStored)
{
    breakTable("options");
    prompter.expectStart(readFailed);
    prompter.expect("Error creating form location data.");
    EXPECT_THROW(writePlacement(db, prompter, "ReportWeek", Placement::of({1, 1, 1, 1}, WindowState::Normal)),
                 ReadFailure);
    EXPECT_THAT(rows("SELECT optionname FROM broken_options WHERE optionname LIKE 'ReportWeek%'"), IsEmpty());
}

TEST_F(OptionsTest, AStoredPlacementIsPulledIntoView)
{
    Surroundings around{{12000, 9000}, 15000, false};
    EXPECT_EQ(fitted({-60, 8001, 12001, 9001}, around), (Placement{0, 0, 11900, 8100, WindowState::Normal}));
    EXPECT_EQ(fitted({11500, 8000}, around), (Placement{11500, 8000, 11800, 7200, WindowState::Normal}));
    around.startedMaximized = true;
    EXPECT_EQ(fitted({0, 0, 20000, 14000}, around), (Placement{0, 0, 20000, 12900, WindowState::Normal}));
}

using UpgradeTest = DataTest;

TEST_F(UpgradeTest, OvernightEndsAreMovedOnlyInOldFiles)
{
    addEntry(unassignedId, march(9), "22:00", "6:00");
    FixtureRows(db).UdateRecs("UPDATE sched SET endtime = '2026-03-09 06:00:00'");
    for (const auto &[version, end] :
         {std::pair{"2.0.0", "2026-03-09 06:00:00"}, {"1.9.3", "2026-03-10 06:00:00"}}) {
        SetOption(db, "gs_versionnumber", version);
        FixOvernightEndTimes(db);
        EXPECT_THAT(rows("SELECT endtime FROM sched"), ElementsAre(end));
    }
}

TEST_F(UpgradeTest, MissingFieldsAreAddedAndTheDefaultDaysNumberedOnce)
{
    // As an older version left it, and written as it would have.
    SqlConnection(session.gs_DBPath, db.key()).executeScript(R"(
        DROP TABLE daynote;      CREATE TABLE daynote (sday);
        DROP TABLE desiredshift; CREATE TABLE desiredshift (id, personid, sday, shift);
        DROP TABLE scheddefault; CREATE TABLE scheddefault (sdayname);
        INSERT INTO scheddefault VALUES ('Tuesday'), ('Wednesday'), ('Sunday');)");
    options.gs_WeekStartDay = "Wednesday";
    UpgradeSchema(context);
    options.gs_WeekStartDay = "Sunday";
    UpgradeSchema(context);

    EXPECT_THAT(rows("SELECT * FROM scheddefault"), ElementsAre("Tuesday|7", "Wednesday|1", "Sunday|5"));
    EXPECT_THAT(rows("SELECT sname, dailysales, position FROM daynote, desiredshift"), IsEmpty());
}

// Windows on every computer hold positions, shifts and sections by key, while a password change VACUUMs the
// file; a file from before the indexes gets them on its next start.
TEST_F(UpgradeTest, PositionsShiftsAndSectionsKeepTheirKeysThroughAVacuum)
{
    for (const QString name : {"Gone", "Kept", "Last"}) {
        addPosition(name);
        addShift(name, "09:00", "17:00");
        addSection(name);
    }
    for (const char *table : {"position", "shift", "section"})
        db.DeleteRecs(QString("DELETE FROM %1 WHERE rowid = 1").arg(table));
    const auto keys = [&] {
        std::vector<KnownItem> all;
        for (const ItemKind kind : {ItemKind::Position, ItemKind::Shift, ItemKind::Section})
            std::ranges::copy(ItemChoices(db, kind).items(), std::back_inserter(all));
        return all;
    };
    const std::vector<KnownItem> before = keys();
    ASSERT_EQ(before.size(), 6);
    EXPECT_EQ(before.front().key, 2);

    db.connection().executeScript("VACUUM");
    EXPECT_EQ(keys(), before) << "in a new file";

    db.connection().executeScript(
        "DROP INDEX position_title; DROP INDEX shift_name; DROP INDEX section_name;");
    UpgradeSchema(context);
    UpgradeSchema(context);
    db.connection().executeScript("VACUUM");
    EXPECT_EQ(keys(), before) << "in an upgraded file";
}

} // namespace
} // namespace ombrivel
