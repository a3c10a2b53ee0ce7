#include "Bench.h"
#include "Program.h"
#include "admin/ScheduleExport.h"

namespace ombrivel {

namespace {

void exportYear(Bench &bench)
{
    Program program(DataSet::Large);
    Context &context = program.context;
    context.session.gs_CurrentSchedule = "Main";

    const Measurement floor =
        readingFloor(context.db, "SELECT * FROM sched WHERE sname = 'Main' AND sday BETWEEN ? AND ?",
                     {benchYear.first, benchYear.last});
    const Measurement measured = measure(&context.db, [&] {
        exportScheduleData(context, {benchYear}, [&] { return program.folder() + "/export.txt"; });
    });
    bench.report("Export a year", measured, {.ratio = 4, .statements = 1}, floor);
}

const BenchGroup group("admin", exportYear);

} // namespace

} // namespace ombrivel
