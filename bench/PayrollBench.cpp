#include "Bench.h"
#include "Program.h"
#include "Reads.h"
#include "widgets/ChildWindow.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>

#include <malloc.h>

#include <algorithm>

namespace ombrivel {

namespace {

/// The most memory that this process holds at any moment of `work`.
double peakMegabytes(const std::function<void()> &work)
{
    // What earlier rows have freed is given back, and the kernel's high-water mark starts anew.
    malloc_trim(0);
    if (QFile marks("/proc/self/clear_refs"); marks.open(QIODevice::WriteOnly))
        marks.write("5");
    work();
    QFile status("/proc/self/status");
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    const qsizetype line = text.indexOf("VmHWM:");
    if (line < 0)
        qFatal("The memory in use cannot be read.");
    return text.mid(line).simplified().split(' ').value(1).toDouble() / 1024;
}

void click(const ChildWindow *window, const QString &name)
{
    window->findChild<QAbstractButton *>(name)->click();
    paint();
}

/// Refreshes a window of a year's payroll, against reading what it reads and showing a row for each employee.
std::pair<Measurement, Measurement> refreshing(Program &program, const ChildWindow *window,
                                               std::vector<Read> alsoRead = {})
{
    std::vector<Read> reads{
        staff(),
        {"SELECT personid, position, NULLIF(qualifications.hourlyrate, '') FROM qualifications "
         "JOIN person USING (personid) WHERE position <> '' AND position <> primpos ORDER BY "
         "qualid",
         {},
         "it$"},
        {"SELECT personid, sday, strttime, endtime, position FROM sched WHERE sname = 'Main' AND "
         "sday BETWEEN ? AND ?",
         {benchYear.first, benchYear.last},
         "idmmt"}};
    reads.insert(reads.end(), alsoRead.begin(), alsoRead.end());
    return measureOnFloor(program.context.db, [&] { click(window, "refreshbutton"); },
                          {reads, {}, placeOf(*window), 0, true});
}

ChildWindow *openOnYear(Program &program, Form form)
{
    ChildWindow *window = program.window().showChild(form);
    click(window, "daterangeoption");
    window->findChild<QDateEdit *>("startdate")->setDate(benchYear.first);
    window->findChild<QDateEdit *>("enddate")->setDate(benchYear.last);
    return window;
}

void estimates(Bench &bench, Program &program)
{
    const Target target{.ratio = 3, .statements = 8, .aimRatio = 2};
    const auto report = [&](const QString &name, const std::pair<Measurement, Measurement> &measured) {
        bench.report(name, measured.first, target, measured.second);
    };
    const ChildWindow *estimator = openOnYear(program, Form::payrollestimator);
    report("A year's payroll by employee", refreshing(program, estimator));
    click(estimator, "positionOption");
    report("A year's payroll by position",
           refreshing(program, estimator,
                      {{"SELECT title, description, baserate, color FROM position ORDER BY title, rowid",
                        {},
                        "tt$n"}}));
    report("A year's payroll with sales",
           refreshing(
               program, openOnYear(program, Form::PayrollwithSales),
               {positionTitles(),
                {"SELECT sday, CASE WHEN typeof(dailysales) IN ('integer', 'real') THEN dailysales END FROM "
                 "daynote WHERE sname = 'Main' AND sday BETWEEN ? AND ? ORDER BY sday, rowid",
                 {benchYear.first, benchYear.last},
                 "d$"}}));
}

void weeklyPayroll(Bench &bench, Program &program)
{
    const ChildWindow *report = program.window().showChild(Form::ReportWeeklyPayroll);
    report->findChild<QDateEdit *>("startdate")->setDate(benchYear.first);
    const auto build = [&] { click(report, "refreshbutton"); };
    // The timed build puts away a document of its own length, as a user's next Refresh would. Both lengths
    // begin without pages in the connection's cache: half a year's entries fit in it and a year's do not, so
    // a warm half year would weigh the cache rather than the report.
    const auto prepare = [&] {
        build();
        program.context.db.connection().executeScript("PRAGMA shrink_memory");
    };
    const auto building = [&](int weeks) {
        report->findChild<QLineEdit *>("NWeeks")->setText(QString::number(weeks));
        return measure(&program.context.db, build, {.count = 1, .prepare = prepare});
    };
    // The two lengths take turns, so that a change in the machine's load weighs on both alike; each build is
    // timed once, and either length sometimes runs a third faster, so the medians take eleven.
    std::vector<Measurement> halfYears;
    std::vector<Measurement> years;
    for (int run = 0; run < 11; ++run) {
        halfYears.push_back(building(26));
        years.push_back(building(52));
    }
    bench.report("Weekly payroll, 52 weeks against 26", medianOf(years),
                 {.ratio = 2.3, .aimMilliseconds = 2000}, medianOf(halfYears));

    const DateRange weeks = DateRange::starting({2024, 12, 29}, 52 * daysPerWeek);
    const Floor floor{
        {staff(),
         {"SELECT personid, sday, strttime, endtime, position FROM sched WHERE sname = 'Main' AND "
          "sday BETWEEN ? AND ?",
          {weeks.first, weeks.last},
          "idmmt"}},
        {},
        placeOf(*report),
        0,
        true};
    std::unique_ptr<QMdiSubWindow> table;
    const auto againstFloor = measureInTurns(
        {{&program.context.db, build, prepare}, floorTurn(program.context.db, floor, table, prepare)});
    bench.report("Weekly payroll of 52 weeks", againstFloor[0], {.ratio = 3, .aimRatio = 2}, againstFloor[1]);
    bench.reportMemory("Memory for 52 weeks of weekly payroll", peakMegabytes([&] { building(52); }), 300);
}

void payroll(Bench &bench)
{
    Program program(DataSet::Large);
    program.start();
    estimates(bench, program);
    weeklyPayroll(bench, program);
}

const BenchGroup group("payroll", payroll);

} // namespace

} // namespace ombrivel
