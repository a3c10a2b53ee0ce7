#include "Bench.h"
#include "Program.h"
#include "Reads.h"
#include "core/OpenSchedule.h"
#include "schedulefiles/Undo.h"
#include "support/FixtureRows.h"
#include "tools/AutoSchedule.h"
#include "tools/Conflicts.h"

namespace ombrivel {

namespace {

const QString inMain = QStringLiteral(" WHERE sname = 'Main' AND sday BETWEEN ? AND ?");

/// The least that a fill must do: read the week, copy it for Undo, and write each entry's employee.
void rewriteWeek(Context &context, const std::vector<Entry> &staffed)
{
    ScheduleWrite transaction(context);
    readDailyEntries(context.db, "Main", benchWeek, {});
    SaveUndo(transaction, benchWeek, {}, Snapshot::Copy);
    for (const Entry &entry : staffed) {
        FixtureRows(context.db)
            .UdateRecs("UPDATE sched SET personid = ?, lname = ?, fname = ? WHERE schedid = ?",
                       {entry.personid, entry.lname, entry.fname, entry.schedid});
    }
    transaction.commit();
}

void fillWeek(Bench &bench, Context &context)
{
    Database &db = context.db;
    const std::vector<Entry> staffed = readDailyEntries(db, "Main", benchWeek, {});
    const Runs runs{5, [&] {
                        ClearUndo(context);
                        FixtureRows(db).UdateRecs(
                            "UPDATE sched SET personid = ?, lname = ?, fname = ''" + inMain,
                            {unassignedId, gs_Unassigned, benchWeek.first, benchWeek.last});
                    }};
    const auto [measured, floor] = measureInTurns(
        &db,
        [&] {
            RunAutoSchedule(context, {AutoRun::Kind::Fill, benchWeek});
        },
        [&] { rewriteWeek(context, staffed); }, runs);
    bench.report("Fill a week of 2,500 open entries", measured,
                 {.ratio = 2, .reads = 10, .commits = 1, .aimMilliseconds = 300}, floor);
}

void findInYear(Bench &bench, Context &context)
{
    // Only the fields that the list shows and the rules need, with the names, positions and schedules
    // shared as the finder shares them.
    const DateRange days = benchYear.widened(1);
    const Floor floor{{{"SELECT schedid, personid, lname, fname, sday, strttime, endtime, position, sname "
                        "FROM sched WHERE sname = 'Main' AND sday BETWEEN ? AND ? AND personid <> ? "
                        "ORDER BY sday, schedid",
                        {days.first, days.last, unassignedId},
                        "iissdmmss"},
                       leaveOf(benchYear),
                       availabilityOf(benchYear)}};
    const auto [measured, floorTime] = measureOnFloor(
        context.db, [&] { findConflicts(context, benchYear); }, floor);
    bench.report("Conflicts of a year", measured, onFloor, floorTime);
}

void listAvailable(Bench &bench, Program &program)
{
    ChildWindow *finder = program.start().showChild(Form::ReportAvailable);
    const auto build = [&] {
        finder->refresh();
        paint();
    };
    const DateRange days{benchToday, benchToday.addDays(1)};
    const Floor floor{
        {bookingsOf(DateRange::starting(benchToday.addDays(-1), 3)),
         availabilityOf(days),
         leaveOf({benchToday, benchToday}),
         {"SELECT personid, fname, lname, primpos, phone FROM person WHERE active <> 0 ORDER BY "
          "lname, fname, personid",
          {},
          "itttt"}},
        {},
        placeOf(*finder),
        3,
        true};
    const auto [measured, floorTime] = measureOnFloor(program.context.db, build, floor);
    bench.report("Available employees", measured, {.ratio = 3, .statements = 8, .aimRatio = 2}, floorTime);
}

void tools(Bench &bench)
{
    Program program(DataSet::Large);
    listAvailable(bench, program);
    findInYear(bench, program.context);
    fillWeek(bench, program.context);
}

const BenchGroup group("tools", tools);

} // namespace

} // namespace ombrivel
