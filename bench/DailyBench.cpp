#include "Bench.h"
#include "Program.h"
#include "Reads.h"
#include "core/DataFile.h"
#include "core/Entry.h"
#include "platform/Folders.h"
#include "support/FixtureRows.h"
#include "widgets/RowGrid.h"

#include <QFile>
#include <QProcess>
#include <QThread>

namespace ombrivel {

namespace {

/// Moves the daily window from `benchToday` to the next day, which each run undoes first.
Turn changeOfDay(Program &program)
{
    const auto goTo = [&program](int daysOn) {
        program.window().datechange(benchToday.addDays(daysOn));
        paint();
    };
    return {&program.context.db, [=] { goTo(1); }, [=] { goTo(0); }};
}

/// What the change must read: the positions' colours, the day's entries, which it shows, the wages for its
/// labour cost, who is booked or on leave around it, and the figures of the chosen employee. The hours come
/// from the entries read, and the employees' available hours, which go by the weekday and not the date, from
/// the window's last refresh.
Floor changeOfDayFloor(const MainWindow &window)
{
    const QDate day = benchToday.addDays(1);
    const DateRange week = DateRange::starting(benchToday.addDays(-2), 9);
    return {
        {{"SELECT title, description, baserate, color FROM position ORDER BY title, rowid", {}, "tt$n"},
         entriesOf({day, day}, "ORDER BY sday, lname, fname, strttime, schedid"),
         bookingsOf({day.addDays(-1), day.addDays(1)}),
         leaveOf({day, day}),
         {"SELECT personid, sday, schedid, strttime, endtime, sname = 'Main' FROM sched WHERE sday BETWEEN ? "
          "AND ? AND personid = ? AND +sname = 'Main' ORDER BY sday, schedid",
          {week.first, week.last, unassignedId},
          "idimmb"},
         {"SELECT personid, sday, typeofleave FROM employeeleave WHERE sday BETWEEN ? AND ? AND personid = ? "
          "ORDER BY sday DESC, id DESC",
          {day, day, unassignedId},
          "idt"},
         {"SELECT hoursperweek FROM person WHERE personid = ? AND hoursperweek IS NOT NULL",
          {unassignedId},
          "r"}},
        {},
        placeOf(*window.findChild<QWidget *>("Grid1")),
        1,
        true};
}

/// Adds the next employee to a day on which nobody has an entry yet, so nobody is refused. Its grid is
/// filled with open slots instead.
Turn addingAnEntry(Program &program)
{
    auto *employees = program.window().findChild<RowGrid *>("lstlist");
    const QDate day(2027, 3, 9);
    FixtureRows(program.context.db)
        .InsertRecs("INSERT INTO sched (personid, lname, sday, strttime, endtime, position, sname) "
                    "SELECT -1, lname, ?, strttime, endtime, position, sname FROM sched WHERE sname = 'Main' "
                    "AND sday = "
                    "?",
                    {day, benchToday});
    program.window().datechange(day);
    return {&program.context.db,
            [&program] {
                program.window().runCommand("mnuaddtoschedulelistview");
                paint();
            },
            [employees] {
                employees->setCurrentRow(employees->currentRow() + 1);
                paint();
            }};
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
    Program program(DataSet::Large);
    Program tenYears(DataSet::TenYears);
    program.start();
    tenYears.start();

    const Floor floor = changeOfDayFloor(program.window());
    std::unique_ptr<QMdiSubWindow> table;
    const auto changes = measureInTurns(
        {changeOfDay(program), floorTurn(program.context.db, floor, table), changeOfDay(tenYears)}, 11);
    bench.report("Change the day", changes[0],
                 {.ratio = 3, .statements = 12, .aimMilliseconds = 16, .aimRatio = 2}, changes[1]);
    bench.report("Change the day, ten years against three", changes[2], flatWithHistory, changes[0]);

    const auto adding = measureInTurns({addingAnEntry(program), addingAnEntry(tenYears)}, 9);
    bench.report("Add an entry", adding[0], {.statements = 25, .commits = 1});
    bench.report("Add an entry, ten years against three", adding[1], flatWithHistory, adding[0]);
    memory(bench);
}

const BenchGroup group("daily", dailyWindow);

} // namespace

} // namespace ombrivel
