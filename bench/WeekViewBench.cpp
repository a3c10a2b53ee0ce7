#include "Bench.h"
#include "Program.h"
#include "Reads.h"
#include "widgets/ChildWindow.h"

namespace ombrivel {

namespace {

struct WeekView
{
    Program &program;

    void open() const
    {
        program.window().runCommand("mnuweekly");
        paint();
    }
    void close() const
    {
        if (ChildWindow *week = program.window().child(Form::week))
            week->closeWindow();
        paint();
    }
};

void weekView(Bench &bench)
{
    Program program(DataSet::Large);
    Program tenYears(DataSet::TenYears);
    program.start();
    tenYears.start();
    const WeekView large{program};
    const WeekView longer{tenYears};

    large.open();
    // The shifts for its filter, the employees with whether the employee box offers them, and the week's
    // entries, which the table shows.
    const Floor floor{
        {shiftNames(),
         {"SELECT personid, lname, fname, lname IS NOT NULL AND fname IS NOT NULL FROM person WHERE active "
          "<> 0 "
          "ORDER BY lname, fname, personid",
          {},
          "ittb"},
         {"SELECT personid, sday, strttime, endtime, shift FROM sched WHERE sname = 'Main' AND sday "
          "BETWEEN ? AND ? ORDER BY sday, strttime, schedid",
          {benchWeek.first, benchWeek.last},
          "idmmt"}},
        {},
        placeOf(*program.window().child(Form::week)),
        2,
        // The least a window that shows the week must do is fill a table with it: opening a window is no
        // part of that, so the floor refills an open table of the view's size, in its place.
        true};
    large.close();

    // Each view is closed after its run, so that every work starts over the daily window alone.
    std::unique_ptr<QMdiSubWindow> table;
    const auto measured =
        measureInTurns({{&program.context.db, [&] { large.open(); }, {}, [&] { large.close(); }},
                        floorTurn(program.context.db, floor, table),
                        {&tenYears.context.db, [&] { longer.open(); }, {}, [&] { longer.close(); }}},
                       9);
    bench.report("Open the week view", measured[0], {.ratio = 3, .statements = 6, .aimRatio = 2},
                 measured[1]);
    bench.report("Open the week view, ten years against three", measured[2], flatWithHistory, measured[0]);
}

const BenchGroup group("week", weekView);

} // namespace

} // namespace ombrivel
