#include "Bench.h"
#include "Program.h"
#include "setup/StaffingLevels.h"
#include "widgets/ChildWindow.h"

namespace ombrivel {

namespace {

Measurement opening(Program &program, Form form)
{
    MainWindow &window = program.window();
    const auto open = [&] {
        window.showChild(form);
        paint();
    };
    const auto close = [&] {
        if (ChildWindow *child = window.child(form))
            child->closeWindow();
        paint();
    };
    const Measurement measured = measure(&program.context.db, open, {5, close});
    close();
    return measured;
}

// No number of statements depends on how many shifts, positions or entries there are.
void setup(Bench &bench)
{
    Program program(DataSet::Large);
    program.start();
    bench.report("Open the staffing editor", opening(program, Form::staffing), {.statements = 8});
    bench.report("Get Levels from Schedule",
                 measure(&program.context.db, [&] { gatherLevels(program.context); }),
                 {.statements = 12, .commits = 1});
    bench.report("Open the staffing analysis", opening(program, Form::analyzelevels), {.statements = 10});
}

const BenchGroup group("setup", setup);

} // namespace

} // namespace ombrivel
