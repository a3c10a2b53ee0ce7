#include "Bench.h"
#include "Program.h"
#include "core/DataFile.h"
#include "platform/Folders.h"
#include "widgets/RowGrid.h"

#include <QFile>
#include <QProcess>
#include <QThread>

namespace ombrivel {

namespace {

Measurement changeOfDay(Program &program)
{
    const auto goTo = [&](int daysOn) {
        program.window().datechange(benchToday.addDays(daysOn));
        paint();
    };
    return measure(&program.context.db, [&] { goTo(1); }, {21, [&] { goTo(0); }});
}

Measurement addingAnEntry(Program &program)
{
    auto *employees = program.window().findChild<RowGrid *>("lstlist");
    const auto pickNextEmployee = [&] {
        employees->setCurrentRow(employees->currentRow() + 1);
        paint();
    };
    const auto add = [&] {
        program.window().runCommand("mnuaddtoschedulelistview");
        paint();
    };
    // Nobody has an entry on this day yet, so nobody is refused. Its grid is filled with open slots instead.
    const QDate day(2027, 3, 9);
    program.context.db.InsertRecs(
        "INSERT INTO sched (personid, lname, sday, strttime, endtime, position, sname) "
        "SELECT -1, lname, ?, strttime, endtime, position, sname FROM sched WHERE sname = 'Main' AND sday = "
        "?",
        {day, benchToday});
    program.window().datechange(day);
    return measure(&program.context.db, add, {9, pickNextEmployee});
}

double residentMegabytes(const QProcess &process)
{
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    const qsizetype line = text.indexOf("VmRSS:");
    if (line < 0)
        qFatal("%s is not running.", qPrintable(process.program()));
    return text.mid(line).simplified().split(' ').value(1).toDouble() / 1024;
}

/// Starts a program of the build folder, and waits until `isUp` and its memory has stopped growing.
double megabytesOf(const QString &name, const std::function<bool()> &isUp)
{
    QProcess process;
    process.start(GetSpecialFolder(SpecialFolder::Program) + name, {});
    process.waitForStarted();
    double earlier = 0;
    double megabytes = 0;
    do {
        QThread::sleep(2);
        earlier = std::exchange(megabytes, residentMegabytes(process));
    } while (!isUp() || megabytes != earlier);
    process.kill();
    process.waitForFinished();
    return megabytes;
}

void memory(Bench &bench)
{
    const Program data(DataSet::Large);
    UserSettings settings;
    settings.SaveSetting("NumRun", "3");
    settings.SaveSetting("datalocation", data.folder());

    const double floor = megabytesOf("empty-window", [] { return true; });
    const double used =
        megabytesOf("ombrivel", [&] { return QFile::exists(data.folder() + '/' + safetyCopyName); });
    bench.reportMemory("Memory with the daily window open", used, 2.5 * floor, floor);
}

void dailyWindow(Bench &bench)
{
    const Measurement onShortFile = [] {
        Program program(DataSet::Short);
        program.start();
        return changeOfDay(program);
    }();
    Program program(DataSet::Large);
    program.start();
    bench.report("Change the day", changeOfDay(program),
                 {.ratio = 1.3, .statements = 12, .aimMilliseconds = 16}, onShortFile);
    bench.report("Add an entry", addingAnEntry(program), {.statements = 25, .commits = 1});
    memory(bench);
}

const BenchGroup group("daily", dailyWindow);

} // namespace

} // namespace ombrivel
