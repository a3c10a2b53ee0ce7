#include "Bench.h"
#include "Program.h"
#include "mainwindow/ui/ChildArea.h"
#include "platform/Files.h"

namespace ombrivel {

namespace {

/// The least that a start must do: check every page of the file, copy it for safety, and show a frame.
void checkCopyAndShow(Program &program)
{
    const QString &path = program.context.session.gs_DBPath;
    SqlConnection(path, program.context.db.key()).passesQuickCheck();
    copyFileSafely(path, path + ".copy");
    QMainWindow empty;
    empty.resize(1440, 900);
    empty.show();
    paint();
}

void startUp(Bench &bench)
{
    std::unique_ptr<Program> program;
    const auto fresh = [&](DataSet data) {
        return [&program, data] { program = std::make_unique<Program>(data); };
    };
    Database::Counters counted[2];
    const auto start = [&](Database::Counters &into) {
        return [&program, &into] {
            program->start();
            into = program->context.db.counters();
        };
    };
    std::vector<Measurement> measured = measureInTurns({
        {nullptr, start(counted[0]), fresh(DataSet::Large)},
        {nullptr, [&] { checkCopyAndShow(*program); }, fresh(DataSet::Large)},
        {nullptr, start(counted[1]), fresh(DataSet::TenYears)},
    });
    measured[0].counters = counted[0];
    measured[2].counters = counted[1];
    bench.report("Start to usable window", measured[0], {.ratio = 2}, measured[1]);
    bench.report("Start to usable window, ten years against three", measured[2], {}, measured[0]);

    fresh(DataSet::Large)();
    program->start();
    program->window().childArea().closeAll();
    bench.report("Exit, writing the options",
                 measure(&program->context.db, [&] { program->window().close(); }, {1}), {.commits = 1});
}

const BenchGroup group("foundation", startUp);

} // namespace

} // namespace ombrivel
