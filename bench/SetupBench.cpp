#include "Bench.h"
#include "Program.h"
#include "Reads.h"
#include "core/Entry.h"
#include "setup/StaffingLevels.h"
#include "support/FixtureRows.h"
#include "widgets/ChildWindow.h"

namespace ombrivel {

namespace {

struct Opening
{
    Program &program;
    Form form;

    /// As its menu item does, whose command looks the open schedule up first.
    void open() const
    {
        program.window().attempt([this] { program.window().showChild(form); });
        paint();
    }
    void close() const
    {
        if (ChildWindow *child = program.window().child(form))
            child->closeWindow();
        paint();
    }
};

/// The analysis reads the day's levels and counts its entries by shift and position, and drops the levels
/// of nobody.
void analysis(Bench &bench, Program &program)
{
    Database &db = program.context.db;
    const Opening opening{program, Form::analyzelevels};
    opening.open();
    const Floor floor{
        {shiftNames(),
         positionTitles(),
         {"SELECT shift, position, numreq FROM staffing WHERE sname = 'Main' AND sday = ? ORDER BY "
          "shift, position, rowid",
          {weekdayNumber(benchToday)},
          "ttn"},
         {"SELECT shift, position, count(*) FROM sched WHERE sname = 'Main' AND sday = ? AND personid "
          "<> ? GROUP BY shift, position",
          {benchToday, unassignedId},
          "ttn"},
         placementOf("analyzelevels")},
        [&] { FixtureRows(db).DeleteRecs("DELETE FROM staffing WHERE numreq = 0"); },
        placeOf(*program.window().child(Form::analyzelevels)),
        2};
    opening.close();
    const auto [measured, floorTime] =
        measureOnFloor(db, [&] { opening.open(); }, floor, {.prepare = [&] { opening.close(); }});
    opening.close();
    bench.report("Open the staffing analysis", measured, {.ratio = 3, .statements = 10, .aimRatio = 2},
                 floorTime);
}

/// The editor shows the levels of Sunday for each shift and position.
void staffingEditor(Bench &bench, Program &program)
{
    Database &db = program.context.db;
    const Opening opening{program, Form::staffing};
    opening.open();
    const Floor floor{
        {shiftNames(),
         positionTitles(),
         {"SELECT shift, position, numreq FROM staffing WHERE sname = 'Main' AND sday = 1 ORDER BY shift, "
          "position, rowid",
          {},
          "ttn"},
         placementOf("staffing")},
        {},
        placeOf(*program.window().child(Form::staffing)),
        2};
    opening.close();
    const auto [measured, floorTime] =
        measureOnFloor(db, [&] { opening.open(); }, floor, {.prepare = [&] { opening.close(); }});
    opening.close();
    bench.report("Open the staffing editor", measured, {.ratio = 3, .statements = 8, .aimRatio = 2},
                 floorTime);
}

// No number of statements depends on how many shifts, positions or entries there are.
void setup(Bench &bench)
{
    Program program(DataSet::Large);
    program.start();
    staffingEditor(bench, program);
    bench.report("Get Levels from Schedule",
                 measure(&program.context.db, [&] { gatherLevels(program.context); }),
                 {.statements = 11, .commits = 1});
    analysis(bench, program);
}

const BenchGroup group("setup", setup);

} // namespace

} // namespace ombrivel
