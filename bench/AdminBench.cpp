#include "Bench.h"
#include "Program.h"
#include "Reads.h"
#include "admin/ScheduleExport.h"
#include "core/Entry.h"

#include <QFile>
#include <QFileInfo>

namespace ombrivel {

namespace {

void exportYear(Bench &bench)
{
    Program program(DataSet::Large);
    Context &context = program.context;
    context.session.setOpenSchedule(benchSchedule);

    const QString exported = program.folder() + "/export.txt";
    const auto exportYear = [&] { exportScheduleData(context, {benchYear}, [&] { return exported; }); };
    exportYear();
    // The floor reads the rows as the export does, keeping none, and writes a file of the same length.
    const QByteArray bytes(QFileInfo(exported).size(), 'x');
    const Floor floor{
        {{"SELECT person.personid, empid, sched.lname, sched.fname, position, sday, strttime, "
          "endtime, section FROM sched LEFT JOIN person ON person.personid = sched.personid "
          "WHERE sname = 'Main' AND sday BETWEEN ? AND ? AND sched.personid <> ? ORDER BY sday, "
          "strftime('%H:%M', strttime), sched.lname, schedid",
          {benchYear.first, benchYear.last, unassignedId},
          "ittttdmmt",
          false}},
        [&] {
            QFile file(program.folder() + "/floor.txt");
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("The floor's file cannot be written.");
        }};
    const auto [measured, floorTime] = measureOnFloor(context.db, exportYear, floor);
    bench.report("Export a year", measured, {.ratio = 3, .statements = 1, .aimRatio = 2}, floorTime);
}

const BenchGroup group("admin", exportYear);

} // namespace

} // namespace ombrivel
