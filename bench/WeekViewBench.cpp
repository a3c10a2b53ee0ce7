#include "Bench.h"
#include "Program.h"
#include "widgets/ChildWindow.h"

namespace ombrivel {

namespace {

void weekView(Bench &bench)
{
    Program program(DataSet::Large);
    MainWindow &window = program.start();
    Database &db = program.context.db;

    const auto close = [&] {
        if (ChildWindow *week = window.child(Form::week))
            week->closeWindow();
        paint();
    };
    const auto open = [&] {
        window.runCommand("mnuweekly");
        paint();
    };
    bench.report("Open the week view", measure(&db, open, {.prepare = close}), {.statements = 6},
                 readingFloor(db, "SELECT * FROM sched WHERE sname = 'Main' AND sday BETWEEN ? AND ?",
                              {benchWeek.first, benchWeek.last}));
}

const BenchGroup group("week", weekView);

} // namespace

} // namespace ombrivel
