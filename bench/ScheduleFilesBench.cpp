#include "Bench.h"
#include "Program.h"
#include "core/Entry.h"
#include "core/OpenSchedule.h"
#include "schedulefiles/ScheduleFiles.h"
#include "schedulefiles/Undo.h"
#include "schedulefiles/ui/OpenScheduleDialog.h"
#include "support/FixtureRows.h"
#include "widgets/RowGrid.h"

#include <QTimer>

namespace ombrivel {

namespace {

/// Where the floors of the snapshots put their copies.
const QString floorSchedule = QStringLiteral("*floor*");

/// A click shows the schedule's figures, which count all of its entries.
void chooserClick(Bench &bench, DataSet data, const QString &name)
{
    Program program(data);
    Database &db = program.context.db;
    OpenScheduleDialog chooser(program.start());
    auto *list = chooser.findChild<RowGrid *>("List1");
    const Floor floor{
        {{"SELECT id, schedname, comment FROM schedname WHERE id = ?", {1}, "itt"},
         {"SELECT count(*), min(sday), max(sday) FROM sched WHERE sname = 'Main'", {}, "ndd"}},
        [&] { FixtureRows(db).DeleteRecs("DELETE FROM sched WHERE sname = ?", {undoScheduleName}); }};
    QTimer::singleShot(0, &chooser, [&] {
        const auto [measured, floorTime] =
            measureOnFloor(db,
                           [&] {
                               list->setCurrentRow(0);
                               paint();
                           },
                           floor, {.prepare = [&] { list->clearSelection(); }});
        bench.report(name, measured, {.ratio = 3, .statements = 3, .aimRatio = 2}, floorTime);
        chooser.reject();
    });
    // Within the command of its menu item, as in the program.
    program.window().attempt([&] { chooser.run(); });
}

void weekSnapshots(Bench &bench, Context &context)
{
    Database &db = context.db;
    const SqlValues week{benchWeek.first, benchWeek.last};
    const auto snapshot = [&](const QString &name, Snapshot way, const QString &floorWrite,
                              const QString &floorUndone) {
        const Floor floor{{}, [&] {
                              Transaction transaction(db);
                              FixtureRows(db).DeleteRecs("DELETE FROM sched WHERE sname = ?",
                                                         {floorSchedule});
                              FixtureRows(db).UdateRecs(floorWrite, week);
                              db.forEachRow("SELECT schedid FROM sched WHERE sname = ? ORDER BY schedid",
                                            {floorSchedule}, [](const SqlRow &row) { row.id(0); });
                              transaction.commit();
                          }};
        const auto putBack = [&] {
            RestoreUndo(context);
            FixtureRows(db).UdateRecs(floorUndone, {floorSchedule});
        };
        // Each run ends with a commit, whose time depends on the disk: eleven turns keep one slow sync from
        // either median.
        const auto [measured, floorTime] = measureOnFloor(db,
                                                          [&] {
                                                              ScheduleWrite write(context);
                                                              SaveUndo(write, benchWeek, "Undo", way);
                                                              write.commit();
                                                          },
                                                          floor, {.count = 11, .prepare = putBack});
        putBack();
        // One statement more than the floor's: the write's lookup of its schedule by key, which a command
        // pays once for its snapshot and its change together.
        bench.report(name, measured, {.ratio = 3, .statements = 4, .commits = 1, .aimRatio = 2}, floorTime);
    };
    snapshot(
        "Snapshot of a week, by copy", Snapshot::Copy,
        "INSERT INTO sched (personid, lname, fname, sday, strttime, endtime, position, shift, section, "
        "comment, sname) SELECT personid, lname, fname, sday, strttime, endtime, position, shift, section, "
        "comment, '"
            + floorSchedule
            + "' FROM sched WHERE sname = 'Main' AND sday BETWEEN ? AND ? ORDER BY "
              "schedid",
        "DELETE FROM sched WHERE sname = ?");
    snapshot("Snapshot of a week, by move", Snapshot::Move,
             "UPDATE sched SET sname = '" + floorSchedule + "' WHERE sname = 'Main' AND sday BETWEEN ? AND ?",
             "UPDATE sched SET sname = 'Main' WHERE sname = ?");

    const Floor undo{{}, [&] {
                         Transaction transaction(db);
                         FixtureRows(db).DeleteRecs(
                             "DELETE FROM sched WHERE sname = 'Main' AND sday BETWEEN ? AND ?", week);
                         FixtureRows(db).UdateRecs("UPDATE sched SET sname = 'Main' WHERE sname = ?",
                                                   {undoScheduleName});
                         transaction.commit();
                     }};
    const auto [measured, floorTime] = measureOnFloor(db, [&] { RestoreUndo(context); }, undo,
                                                      {.count = 11, .prepare = [&] {
                                                           ScheduleWrite write(context);
                                                           SaveUndo(write, benchWeek, "Undo", Snapshot::Copy);
                                                           write.commit();
                                                       }});
    bench.report("Undo of a week", measured, {.ratio = 3, .commits = 1, .aimRatio = 2}, floorTime);
    ClearUndo(context);
}

/// Save As copies every entry of the schedule, so it grows with the file.
void savingAs(Bench &bench)
{
    Program program(DataSet::Large);
    Program tenYears(DataSet::TenYears);
    const auto saveAs = [](Program &on) -> Turn {
        return {&on.context.db, [&on] { saveScheduleAs(on.context, {.name = "Copy"}); },
                [&on] { on.restoreFile(); }};
    };
    Database &db = program.context.db;
    const Floor floor{{{"SELECT id, schedname, comment FROM schedname WHERE schedname = 'Copy'", {}, "itt"}},
                      [&] {
                          Transaction transaction(db);
                          db.InsertRecs("INSERT INTO schedname (schedname, comment) VALUES ('Copy', '')");
                          FixtureRows(db).InsertRecs(
                              "INSERT INTO sched (personid, lname, fname, sday, strttime, endtime, "
                              "position, shift, section, comment, sname) SELECT personid, lname, fname, "
                              "sday, strttime, endtime, position, shift, section, comment, 'Copy' FROM "
                              "sched WHERE sname = 'Main'");
                          FixtureRows(db).InsertRecs(
                              "INSERT INTO daynote (sday, dailysales, sname) SELECT sday, dailysales, "
                              "'Copy' FROM daynote WHERE sname = 'Main'");
                          transaction.commit();
                      }};
    std::unique_ptr<QMdiSubWindow> table;
    const Turn large = saveAs(program);
    const auto measured =
        measureInTurns({large, floorTurn(db, floor, table, large.prepare), saveAs(tenYears)});
    bench.report("Save Schedule File As", measured[0],
                 {.ratio = 3, .statements = 6, .commits = 1, .aimRatio = 2}, measured[1]);
    bench.report("Save Schedule File As, ten years against three", measured[2], {}, measured[0]);
}

void scheduleFiles(Bench &bench)
{
    chooserClick(bench, DataSet::Large, "Click in the schedule chooser");
    chooserClick(bench, DataSet::TenYears, "Click in the schedule chooser, ten years");
    {
        Program program(DataSet::Large);
        weekSnapshots(bench, program.context);
    }
    savingAs(bench);
}

const BenchGroup group("schedulefiles", scheduleFiles);

} // namespace

} // namespace ombrivel
