#include "Bench.h"
#include "Program.h"
#include "mainwindow/ui/ChildArea.h"
#include "platform/Files.h"

namespace ombrivel {

namespace {

void startUp(Bench &bench)
{
    std::unique_ptr<Program> program;
    const Runs runs{3, [&] { program = std::make_unique<Program>(DataSet::Large); }};

    const Measurement floor = measure(
        nullptr,
        [&] {
            const QString &path = program->context.session.gs_DBPath;
            SqlConnection(path, program->context.db.key()).passesQuickCheck();
            copyFileSafely(path, path + ".copy");
            QMainWindow empty;
            empty.resize(1440, 900);
            empty.show();
            paint();
        },
        runs);
    Measurement measured = measure(
        nullptr, [&] { program->start(); }, runs);
    measured.counters = program->context.db.counters();
    bench.report("Start to usable window", measured, {.ratio = 2}, floor);

    program->window().childArea().closeAll();
    bench.report("Exit, writing the options",
                 measure(&program->context.db, [&] { program->window().close(); }, {1}), {.commits = 1});
}

const BenchGroup group("foundation", startUp);

} // namespace

} // namespace ombrivel
