#include "Bench.h"
#include "Program.h"
#include "schedulefiles/Undo.h"
#include "tools/AutoSchedule.h"
#include "tools/Conflicts.h"

namespace ombrivel {

namespace {

const QString inMain = QStringLiteral(" WHERE sname = 'Main' AND sday BETWEEN ? AND ?");

/// The least that a fill must do: read the week, copy it for Undo, and write each entry's employee.
void rewriteWeek(Context &context, const std::vector<Entry> &staffed)
{
    Transaction transaction(context.db);
    readDailyEntries(context.db, "Main", benchWeek, {});
    SaveUndo(context, benchWeek, {}, Snapshot::Copy, "Main");
    for (const Entry &entry : staffed) {
        context.db.UdateRecs("UPDATE sched SET personid = ?, lname = ?, fname = ? WHERE schedid = ?",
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
                        db.UdateRecs("UPDATE sched SET personid = ?, lname = ?, fname = ''" + inMain,
                                     {unassignedId, gs_Unassigned, benchWeek.first, benchWeek.last});
                    }};
    const Measurement floor = measure(
        &db, [&] { rewriteWeek(context, staffed); }, runs);
    const Measurement measured = measure(
        &db,
        [&] {
            RunAutoSchedule(context, {AutoRun::Kind::Fill, benchWeek});
        },
        runs);
    bench.report("Fill a week of 2,500 open entries", measured,
                 {.ratio = 2, .reads = 10, .commits = 1, .aimMilliseconds = 300}, floor);
}

void findInYear(Bench &bench, Context &context)
{
    const Measurement floor =
        readingFloor(context.db, "SELECT * FROM sched" + inMain, {benchYear.first, benchYear.last});
    bench.report("Conflicts of a year", measure(&context.db, [&] { findConflicts(context, benchYear); }),
                 {.ratio = 4}, floor);
}

void listAvailable(Bench &bench, Program &program)
{
    ChildWindow *finder = program.start().showChild(Form::ReportAvailable);
    const auto build = [&] {
        finder->refresh();
        paint();
    };
    bench.report("Available employees", measure(&program.context.db, build), {.statements = 8});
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
