#include "Bench.h"
#include "Program.h"
#include "schedulefiles/ScheduleFiles.h"
#include "schedulefiles/Undo.h"
#include "schedulefiles/ui/OpenScheduleDialog.h"
#include "widgets/RowGrid.h"

#include <QTimer>

namespace ombrivel {

namespace {

void chooserClick(Bench &bench, Program &program)
{
    OpenScheduleDialog chooser(program.start());
    auto *list = chooser.findChild<RowGrid *>("List1");
    const auto click = [&] {
        list->setCurrentRow(0);
        paint();
    };
    QTimer::singleShot(0, &chooser, [&] {
        bench.report("Click in the schedule chooser",
                     measure(&program.context.db, click, {.prepare = [&] { list->clearSelection(); }}),
                     {.statements = 3});
        chooser.reject();
    });
    chooser.run();
}

void weekSnapshots(Bench &bench, Context &context)
{
    const auto snapshot = [&](Snapshot way) {
        return measure(&context.db, [&] { SaveUndo(context, benchWeek, "Undo", way, "Main"); },
                       {.prepare = [&] { RestoreUndo(context); }});
    };
    bench.report("Snapshot of a week, by copy", snapshot(Snapshot::Copy), {.statements = 3, .commits = 1});
    bench.report("Snapshot of a week, by move", snapshot(Snapshot::Move), {.statements = 3, .commits = 1});
    bench.report("Undo of a week", measure(&context.db, [&] { RestoreUndo(context); }, {1}), {.commits = 1});
}

void scheduleFiles(Bench &bench)
{
    Program program(DataSet::Large);
    Context &context = program.context;
    chooserClick(bench, program);
    weekSnapshots(bench, context);
    bench.report("Save Schedule File As",
                 measure(&context.db, [&] { saveScheduleAs(context, {.name = "Copy"}); }, {1}),
                 {.statements = 6, .commits = 1});
}

const BenchGroup group("schedulefiles", scheduleFiles);

} // namespace

} // namespace ombrivel
