#include "core/DataFile.h"
#include "core/KnownItem.h"
#include "core/OpenSchedule.h"
#include "core/Workplace.h"
#include "support/DataTest.h"
#include "support/FailingDisk.h"
#include "support/FixtureRows.h"

#include <QDir>

namespace ombrivel {
namespace {

class DatabaseTest : public DataTest
{
protected:
    qint64 rootPage(const QString &name)
    {
        return db.readNumber("SELECT rootpage FROM sqlite_master WHERE name = ?", {name});
    }

    /// Overwrites some bytes in the first page of a table or index.
    void damage(const QString &name)
    {
        const qint64 page = rootPage(name);
        db.CloseDB();
        writeFile(session.gs_DBPath,
                  fileContents(session.gs_DBPath).replace((page - 1) * 4096 + 100, 8, "damaged!"));
    }
};

TEST_F(DatabaseTest, TheDataFilesAreKnownByTheirNamesInTheDataFolderAndThroughLinks)
{
    const QDir folder(session.gs_DataLocation);
    for (const QString name : {"Ombrivel.db", "Ombrivel.db-journal", "Ombrivel.db-wal", "Ombrivel.db-shm",
                               "Ombrivel.users", "Ombrivel.bak", "Ombrivel.tmp"}) {
        const QString link = account.path("link to " + name);
        QFile::link(folder.filePath(name), link);
        EXPECT_TRUE(isDataFile(folder.filePath(name), context)) << name.toStdString();
        EXPECT_TRUE(isDataFile(link, context)) << name.toStdString();
        EXPECT_FALSE(isDataFile(account.path(name), context)) << name.toStdString();
    }
    for (const QString name : {"Ombrivel.pdf", "Ombrivel.db.txt", "Ombrivel", "Other.db"})
        EXPECT_FALSE(isDataFile(folder.filePath(name), context)) << name.toStdString();
}

TEST_F(DatabaseTest, SqlQuoteTrimsAndKeeps255Characters)
{
    EXPECT_EQ(SqlQuote("  O'Hara "), "O'Hara");
    EXPECT_EQ(SqlQuote(QString(300, 'x')), QString(255, 'x'));
    EXPECT_EQ(SqlQuote(QString(254, 'x') + "😀"), QString(254, 'x'));
}

TEST_F(DatabaseTest, AFailedWriteUndoesTheWholeCommandAndSaysSoOnce)
{
    refuseWrites("INSERT", "position");
    bool committed = false;
    const auto command = [&] {
        Transaction outer(db);
        Transaction inner(db);
        addSection("Patio");
        db.afterCommit([&] { committed = true; });
        inner.commit();
        addPosition("Cook");
        outer.commit();
    };

    prompter.expect("Unable to update database [InsertRecs].refused");
    EXPECT_THROW(command(), ReportedFailure);
    EXPECT_THAT(sectionNames(db), IsEmpty());
    EXPECT_FALSE(committed);
    EXPECT_FALSE(session.gb_Quitting);

    allowWrites();
    command();
    EXPECT_THAT(sectionNames(db), ElementsAre("Patio"));
    EXPECT_TRUE(committed);
}

// The rows of a schedule are written by a write on that schedule, which binds its name, or by one of the few
// routes that reach several. The file refuses any other statement on them, however it is made.
TEST_F(DatabaseTest, TheScheduleTablesRefuseAStatementFromOutsideTheirWrites)
{
    const qint64 entry = addEntry(unassignedId, march(9), "9:00", "17:00");
    FixtureRows(db).InsertRecs("INSERT INTO daynote VALUES ('2026-03-09', 100, 'Main')");
    FixtureRows(db).InsertRecs("INSERT INTO staffing VALUES (2, 'Day', 'Cook', 'Main', 1)");
    const QStringList before = allRows();
    const auto refused = [&](const char *procedure, const std::function<void()> &statement) {
        prompter.expect(writeFailed + procedure + "].not authorized");
        EXPECT_THROW(statement(), ReportedFailure);
    };

    for (const QString table : {"sched", "daynote", "staffing", "SCHED", "main.daynote"}) {
        SCOPED_TRACE(table.toStdString());
        refused("InsertRecs", [&] { db.InsertRecs("INSERT INTO " + table + " (sname) VALUES ('Main')"); });
        refused("UdateRecs", [&] { db.UdateRecs("UPDATE " + table + " SET sname = 'Other'"); });
        refused("DeleteRecs", [&] { db.DeleteRecs("DELETE FROM " + table); });
        EXPECT_THROW(db.connection().execute("DELETE FROM " + table), SqlError);
    }
    // Inside a write on the schedule too, and after the write has run the same text.
    const QString keep = "UPDATE sched SET comment = 'kept' WHERE sname = :sname";
    {
        ScheduleWrite write(context);
        EXPECT_EQ(write.update(keep), 1);
        refused("UdateRecs", [&] { db.UdateRecs(keep, {"Main"}); });
    }
    {
        // A write on one schedule names it.
        ScheduleWrite write(context);
        prompter.expect(writeFailed + "DeleteRecs].The statement does not name :sname.");
        EXPECT_THROW(write.remove("DELETE FROM sched WHERE schedid = ?", {entry}), ReportedFailure);
    }
    EXPECT_EQ(allRows(), before);

    // The other tables are written as ever.
    db.UdateRecs("UPDATE position SET title = title");
    ScheduleWrite write(context);
    EXPECT_EQ(write.update(keep), 1);
    write.commit();
    EXPECT_THAT(rows("SELECT comment FROM sched"), ElementsAre("kept"));

    // The rows that no schedule holds are asked for by name: a key of 0 names no schedule.
    EXPECT_THROW(ScheduleWrite(context, KnownSchedule{}), std::invalid_argument);
    ScheduleWrite unnamed(context, unnamedRows);
    unnamed.insert("INSERT INTO sched (sname, comment) VALUES (:sname, 'unnamed')");
    unnamed.commit();
    EXPECT_THAT(rows("SELECT sname, comment FROM sched WHERE comment = 'unnamed'"), ElementsAre("|unnamed"));
}

// Nor by a way round the guard: the file under another name, a text that poses as one that the guard let
// through, a trigger that writes inside a write let through.
TEST_F(DatabaseTest, TheScheduleTablesGuardHasNoWayRound)
{
    addEntry(unassignedId, march(9), "9:00", "17:00");
    FixtureRows(db).InsertRecs("INSERT INTO staffing VALUES (2, 'Day', 'Cook', 'Main', 1)");
    const QStringList before = allRows();

    // Under the settings of the file, which a file attached takes from these.
    db.connection().executeScript(
        "PRAGMA cipher_default_compatibility = 3; PRAGMA cipher_default_page_size = 4096");
    EXPECT_THROW(db.connection().execute("ATTACH ? AS other KEY ?", {session.gs_DBPath, db.key()}), SqlError);
    EXPECT_THROW(db.connection().execute("DELETE FROM other.sched"), SqlError);
    EXPECT_EQ(allRows(), before) << "the file attached";

    const QString permitted = "DELETE FROM sched WHERE sname IS NOT :sname";
    {
        ScheduleWrite write(context);
        EXPECT_EQ(write.remove(permitted), 0);
        write.commit();
    }
    EXPECT_THROW(db.connection().execute(QChar(1) + permitted, {"Other"}), SqlError);
    EXPECT_EQ(allRows(), before) << "the text of one let through";

    for (const QString kind : {"TEMP ", ""}) {
        db.connection().executeScript("CREATE " + kind
                                      + "TRIGGER wipe AFTER UPDATE ON sched BEGIN DELETE FROM staffing; END");
        {
            ScheduleWrite write(context);
            prompter.expect(writeFailed + "UdateRecs].not authorized");
            EXPECT_THROW(write.update("UPDATE sched SET comment = 'kept' WHERE sname = :sname"),
                         ReportedFailure);
        }
        db.connection().executeScript("DROP TRIGGER wipe");
        EXPECT_EQ(allRows(), before) << "a trigger " << kind.toStdString();
    }
    // A new temporary database, as a vacuum makes, is no way to the file.
    db.connection().executeScript("ATTACH '' AS scratch; DETACH scratch; VACUUM");
    EXPECT_EQ(allRows(), before);
}

// A day that has no stored form would be written as an empty text; a read looks for it where it lies.
TEST_F(DatabaseTest, ADayOutsideTheCalendarIsNeverWrittenAndIsReadAsLyingBeyondIt)
{
    const QDate first(100, 1, 1);
    const QDate last(9999, 12, 31);
    const QDate before = first.addDays(-1);
    const QDate after = last.addDays(1);
    addEntry(unassignedId, first, "09:00", "17:00");
    addEntry(unassignedId, last, "09:00", "17:00");
    const QStringList stored = allRows();

    for (const SqlValue &outside :
         {SqlValue(before), SqlValue(after), SqlValue(WallTime(after, at("06:00")))}) {
        prompter.expect(outsideCalendar);
        EXPECT_THROW(
            [&] {
                Transaction transaction(db);
                addSection("Patio");
                FixtureRows(db).UdateRecs("UPDATE sched SET endtime = ?", {outside});
                transaction.commit();
            }(),
            ReportedFailure);
        prompter.expect(outsideCalendar);
        EXPECT_THROW(FixtureRows(db).InsertRecs("INSERT INTO daynote (sday) VALUES (?)", {outside}),
                     ReportedFailure);
        EXPECT_EQ(allRows(), stored);
    }

    const QString days = "SELECT sday FROM sched WHERE ";
    EXPECT_THAT(rows(days + "sday BETWEEN ? AND ? ORDER BY sday", {before, after}),
                ElementsAre("0100-01-01", "9999-12-31"));
    EXPECT_THAT(rows(days + "sday IN (?, ?) OR sday < ? OR sday > ?", {before, after, before, after}),
                IsEmpty());
    EXPECT_THAT(rows(days + "endtime < ? AND strttime > ? ORDER BY sday",
                     {WallTime(after, QTime(0, 0)), WallTime(before, QTime(23, 0))}),
                ElementsAre("0100-01-01", "9999-12-31"));
}

TEST_F(DatabaseTest, AFailedReadIsNeverTakenForNoRows)
{
    breakTable("section");
    prompter.expectStart(readFailed);
    EXPECT_THROW(sectionNames(db), ReadFailure);
    EXPECT_TRUE(session.gb_Quitting);
}

TEST_F(DatabaseTest, AHeldLockEndsInAMessageAndTheRunGoesOn)
{
    db.connection().executeScript("PRAGMA busy_timeout = 20");
    Colleague colleague(context);
    colleague.context.db.connection().executeScript("BEGIN EXCLUSIVE");

    prompter.expect("Unable to update database [InsertRecs].database is locked");
    EXPECT_THROW(addSection("Patio"), ReportedFailure);
    prompter.expectStart(readFailed);
    EXPECT_THROW(sectionNames(db), ReadFailure);
    EXPECT_FALSE(session.gb_Quitting);

    EXPECT_EQ(GetDbUserCount(session.gs_DBPath), 2);
    colleague.context.db.CloseDB();
    EXPECT_EQ(GetDbUserCount(session.gs_DBPath), 1);
    addSection("Patio");
}

TEST_F(DatabaseTest, ALostConnectionIsOpenedAgainForTwoMoreTries)
{
    addSection("Patio");
    const qint64 page = rootPage("section_name"); // The read of the names goes by it.
    FailingDisk disk;
    db.CloseDB();

    disk.failReads(page, 2);
    EXPECT_THAT(sectionNames(db), ElementsAre("Patio"));
    EXPECT_FALSE(session.gb_Quitting);

    db.CloseDB();
    disk.failReads(page, 3);
    prompter.expect("Unable to read data from the Ombrivel database. Error number 3420, disk I/O error");
    EXPECT_THROW(sectionNames(db), ReadFailure);
    EXPECT_EQ(prompter.last().title, "Error reading data");
    EXPECT_TRUE(session.gb_Quitting);
}

TEST_F(DatabaseTest, ALostConnectionThatCannotBeOpenedAgainEndsTheRead)
{
    const qint64 page = rootPage("section_name");
    ;
    FailingDisk disk;
    db.CloseDB();
    ASSERT_TRUE(db.OpenDB());

    const Unprivileged user(account);
    QFile::setPermissions(session.gs_DBPath, QFile::ReadOwner);
    disk.failReads(page, 1);
    prompter.expectStart("Ombrivel is unable to write to the database.");
    prompter.expect("Unable to establish connection to database. Error: 3420");
    EXPECT_THROW(sectionNames(db), ReadFailure);
    EXPECT_EQ(prompter.last().title, "Unable to read database");
    EXPECT_TRUE(session.gb_Quitting);
    QFile::setPermissions(session.gs_DBPath, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(DatabaseTest, TheStartsFirstReadTellsOfFailuresInItsOwnWords)
{
    const auto firstRead = [&] {
        return db.OpenRecordsetChecked("SELECT optionvalue FROM options WHERE optionname = 'passwordowner'",
                                       [](const SqlRow &) {});
    };

    damage("options_optionname");
    prompter.expectStart("The Ombrivel database has become corrupt. This can happen if your machine crashes");
    prompter.expect("Database repaired successfully");
    EXPECT_TRUE(firstRead());

    db.connection().executeScript("PRAGMA busy_timeout = 20");
    Colleague colleague(context);
    colleague.context.db.connection().executeScript("BEGIN EXCLUSIVE");
    prompter.expect("Error occurred opening the Ombrivel database " + session.gs_DBPath
                    + ". (Error number5) database is locked");
    EXPECT_FALSE(firstRead());
    colleague.context.db.CloseDB();

    db.connection().executeScript("DROP TABLE options");
    prompter.expect("The file " + session.gs_DBPath + " is not a valid Ombrivel file.");
    EXPECT_FALSE(firstRead());
}

TEST_F(DatabaseTest, ADamagedIndexIsRebuiltWithEveryRowAndKeyCounter)
{
    addEntry(unassignedId, march(9), "9:00", "17:00");
    FixtureRows(db).DeleteRecs("DELETE FROM sched WHERE schedid = ?",
                               {addEntry(unassignedId, march(9), "9:00", "17:00")});
    const QStringList before = allRows();
    damage("sched_sname_sday");
    const QByteArray damaged = fileContents(session.gs_DBPath);

    prompter.expectStart("The Ombrivel database has become corrupt.");
    prompter.expect("Database repaired successfully.");
    EXPECT_EQ(readDailyEntries(db, "Main", DateRange::oneDay(march(9)), "employee").size(), 1U);

    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(addEntry(unassignedId, march(9), "9:00", "17:00"), 3);
    EXPECT_TRUE(fileContents(account.dataFolder() + "/Ombrivel.damaged") == damaged);
}

// Windows on every computer hold positions, shifts and sections by their rowids, which no column carries.
TEST_F(DatabaseTest, ARepairInARunningProgramKeepsTheKeysOfPositionsShiftsAndSections)
{
    for (const QString name : {"Gone", "Omega", "Zeta"}) {
        addPosition(name);
        addShift(name, "09:00", "17:00");
        addSection(name);
    }
    for (const char *table : {"position", "shift", "section"})
        db.DeleteRecs(QString("DELETE FROM %1 WHERE rowid = 1").arg(table));
    const auto held = [&] {
        std::vector<KnownItem> all;
        for (const ItemKind kind : {ItemKind::Position, ItemKind::Shift, ItemKind::Section})
            std::ranges::copy(ItemChoices(db, kind).items(), std::back_inserter(all));
        return all;
    };
    const std::vector<KnownItem> before = held();
    ASSERT_EQ(before.size(), 6);
    addEntry(unassignedId, march(9), "9:00", "17:00");
    damage("sched_sname_sday");

    prompter.expectStart("The Ombrivel database has become corrupt.");
    prompter.expect("Database repaired successfully.");
    EXPECT_EQ(readDailyEntries(db, "Main", DateRange::oneDay(march(9)), "employee").size(), 1U);
    EXPECT_EQ(held(), before);
    for (const KnownItem &item : before)
        EXPECT_EQ(currentName(db, item), item.name);
}

TEST_F(DatabaseTest, TheIntegrityCheckRepairsAtOpening)
{
    damage("sched_sday");
    prompter.expectStart("The Ombrivel.db file has been successfully repaired.");
    EXPECT_TRUE(db.OpenDB(Database::Check::Integrity));
    EXPECT_THAT(rows("PRAGMA integrity_check"), ElementsAre("ok"));
}

TEST_F(DatabaseTest, NoRepairWhereRowsWouldBeLost)
{
    addEntry(unassignedId, march(9), "9:00", "17:00");
    damage("sched");
    const QByteArray damaged = fileContents(session.gs_DBPath);

    prompter.expect("Unable to repair database. Ombrivel will exit.");
    EXPECT_THROW(db.OpenDB(Database::Check::Integrity), ProgramEnd);
    EXPECT_TRUE(fileContents(session.gs_DBPath) == damaged);
}

TEST_F(DatabaseTest, NoRepairUnderAColleague)
{
    damage("sched_sday");
    Colleague colleague(context);
    ASSERT_TRUE(colleague.context.db.OpenDB());
    EXPECT_EQ(RepairDB(session.gs_DBPath, db.key()), Repair::InUse);
}

// Where the seats cannot be taken, another computer may have the file open unseen.
TEST_F(DatabaseTest, NoRepairWhereOtherProgramsCannotBeSeen)
{
    damage("sched_sday");
    const QByteArray damaged = fileContents(session.gs_DBPath);
    const QString seats = session.gs_DataLocation + "/Ombrivel.users";
    QFile::remove(seats);
    QDir().mkdir(seats);

    prompter.expect(
        "The Ombrivel database is damaged, but Ombrivel cannot make sure that no other program has it "
        "open, so it cannot repair it and has not changed it. Ombrivel will exit.");
    EXPECT_THROW(db.OpenDB(Database::Check::Integrity), ProgramEnd);
    EXPECT_TRUE(fileContents(session.gs_DBPath) == damaged);
    EXPECT_FALSE(QFile::exists(session.gs_DataLocation + "/Ombrivel.damaged"));
}

} // namespace
} // namespace ombrivel
