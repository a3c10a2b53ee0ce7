#include "Bench.h"
#include "Program.h"
#include "widgets/ChildWindow.h"

namespace ombrivel {

namespace {

constexpr int mostStatements = 8;

struct Report
{
    const char *name;
    const char *command;
    Form form;
};

constexpr Report weeklyReports[] = {
    {"Weekly report by employee", "mnuweeklybyemployee", Form::ReportWeek},
    {"Weekly report by shift", "mnuweeklybyshift", Form::ReportWeekShift},
    {"Weekly report by position", "mnuweeklybyposition", Form::ReportWeekPosition},
};

constexpr Report otherReports[] = {
    {"Daily report", "mnureportdaily", Form::ReportDaily},
    {"Monthly report", "mnureportmonth", Form::ReportMonth},
    {"Employee report", "mnuemployeefullreport", Form::ReportEmployee},
    {"Phone list", "mnuemployeelist", Form::ReportEmpList},
    {"Hours and shifts", "mnuemployeehoursshifts", Form::hoursshifts},
};

/// From the menu to the painted first page.
Measurement opening(Program &program, const Report &report)
{
    MainWindow &window = program.window();
    const auto close = [&] {
        if (ChildWindow *open = window.child(report.form))
            open->closeWindow();
        paint();
    };
    const auto open = [&] {
        window.runCommand(report.command);
        paint();
    };
    const Measurement measured = measure(&program.context.db, open, {.prepare = close});
    close();
    return measured;
}

void reports(Bench &bench)
{
    std::vector<Measurement> floors;
    {
        Program oneWeek(DataSet::Short);
        oneWeek.start();
        for (const Report &report : weeklyReports)
            floors.push_back(opening(oneWeek, report));
    }

    Program program(DataSet::Large);
    program.start();
    for (auto floor = floors.begin(); const Report &report : weeklyReports) {
        bench.report(report.name, opening(program, report),
                     {.ratio = 1.3, .statements = mostStatements, .aimMilliseconds = 300}, *floor++);
    }
    for (const Report &report : otherReports)
        bench.report(report.name, opening(program, report), {.statements = mostStatements});
}

const BenchGroup group("reports", reports);

} // namespace

} // namespace ombrivel
