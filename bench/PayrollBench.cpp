#include "Bench.h"
#include "Program.h"
#include "widgets/ChildWindow.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>

#include <malloc.h>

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

Measurement refreshing(Program &program, const ChildWindow *window)
{
    return measure(&program.context.db, [&] { click(window, "refreshbutton"); });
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
    const Target target{.ratio = 4, .statements = 8};
    const Measurement floor =
        readingFloor(program.context.db, "SELECT * FROM sched WHERE sname = 'Main' AND sday BETWEEN ? AND ?",
                     {benchYear.first, benchYear.last});

    const ChildWindow *estimator = openOnYear(program, Form::payrollestimator);
    bench.report("A year's payroll by employee", refreshing(program, estimator), target, floor);
    click(estimator, "positionOption");
    bench.report("A year's payroll by position", refreshing(program, estimator), target, floor);
    bench.report("A year's payroll with sales",
                 refreshing(program, openOnYear(program, Form::PayrollwithSales)), target, floor);
}

void weeklyPayroll(Bench &bench, Program &program)
{
    const ChildWindow *report = program.window().showChild(Form::ReportWeeklyPayroll);
    report->findChild<QDateEdit *>("startdate")->setDate(benchYear.first);
    const auto building = [&](int weeks) {
        report->findChild<QLineEdit *>("NWeeks")->setText(QString::number(weeks));
        return refreshing(program, report);
    };
    const Measurement halfYear = building(26);
    Measurement year;
    const double megabytes = peakMegabytes([&] { year = building(52); });
    bench.report("Weekly payroll, 52 weeks against 26", year, {.ratio = 2.3, .aimMilliseconds = 2000},
                 halfYear);
    bench.reportMemory("Memory for 52 weeks of weekly payroll", megabytes, 300);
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
