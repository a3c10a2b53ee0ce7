#include "Bench.h"
#include "Program.h"
#include "Reads.h"
#include "core/Entry.h"
#include "printing/ui/PageLayout.h"
#include "printing/ui/ReportWindow.h"
#include "widgets/ChildWindow.h"

namespace ombrivel {

namespace {

constexpr int mostStatements = 8;

struct Report
{
    const char *name;
    const char *command;
    Form form;
    const char *placement; ///< The prefix of the options that keep the window's place.
    bool onTenYears;
    std::vector<Read> reads; ///< Of the floor, whose last has the rows of a window that shows no preview.
    /// Whether the floor refills an open table rather than opening a window: see the benchmark's notes.
    bool refills = true;
};

/// The rows of the reports, from the menu to the painted first page.
std::vector<Report> reports()
{
    const Read staffWithNames = staff("WHERE active <> 0 AND lname IS NOT NULL AND fname IS NOT NULL");
    const auto entries = [](DateRange days) {
        return entriesOf(days, "AND personid <> ? ORDER BY strttime, lname, fname, schedid", {unassignedId});
    };
    const Read employees{
        "SELECT fname, lname, empid, primpos, doh, addr, addr2, city, state, zip, phone, cellphone, "
        "pager, email, lnote, hourlyrate, hoursperweek, skilllevel FROM person WHERE active <> 0 "
        "ORDER BY lname, fname, personid",
        {},
        "ttttdtttttttttt$rn"};
    return {
        {"Weekly report by employee",
         "mnuweeklybyemployee",
         Form::ReportWeek,
         "ReportWeek",
         true,
         {shiftNames(), staffWithNames, staff(""), entries(benchWeek)}},
        {"Weekly report by shift",
         "mnuweeklybyshift",
         Form::ReportWeekShift,
         "ReportWeekShift",
         true,
         {shiftNames(), staffWithNames, entries(benchWeek)}},
        {"Weekly report by position",
         "mnuweeklybyposition",
         Form::ReportWeekPosition,
         "ReportWeekPosition",
         true,
         {shiftNames(), staffWithNames, entries(benchWeek)}},
        {"Daily report",
         "mnureportdaily",
         Form::ReportDaily,
         "ReportDaily",
         true,
         {entriesOf({benchToday, benchToday}, "ORDER BY sday, lname, fname, strttime, schedid")}},
        {"Monthly report",
         "mnureportmonth",
         Form::ReportMonth,
         "ReportMonth",
         false,
         {shiftNames(), staffWithNames, entries({{2026, 3, 1}, {2026, 4, 4}})}},
        {"Employee report",
         "mnuemployeefullreport",
         Form::ReportEmployee,
         "ReportEmployee",
         false,
         {employees}},
        {"Phone list", "mnuemployeelist", Form::ReportEmpList, "ReportEmpList", false, {employees}},
        {"Hours and shifts",
         "mnuemployeehoursshifts",
         Form::hoursshifts,
         "hoursshifts",
         false,
         {{"SELECT personid, strttime, endtime FROM sched WHERE sname = 'Main' AND sday BETWEEN ? AND ?",
           {benchToday, benchToday},
           "imm"},
          staff()},
         false},
    };
}

struct Opening
{
    Program &program;
    const Report &report;

    void open() const
    {
        program.window().runCommand(report.command);
        paint();
    }
    void close() const
    {
        if (ChildWindow *open = program.window().child(report.form))
            open->closeWindow();
        paint();
    }
};

void measureReports(Bench &bench)
{
    Program program(DataSet::Large);
    Program tenYears(DataSet::TenYears);
    program.start();
    tenYears.start();
    Database &db = program.context.db;

    for (const Report &report : reports()) {
        const Opening large{program, report};
        const Opening longer{tenYears, report};
        large.open();
        ChildWindow *opened = program.window().child(report.form);
        Floor floor{report.reads, {}, placeOf(*opened), int(report.reads.size() - 1), report.refills};
        // A preview shows one page, so the table shows that page's lines.
        if (const auto *preview = dynamic_cast<const ReportWindow *>(opened))
            floor.page = linesOf(layOut(*preview->document()).pages.at(0));
        large.close();
        floor.reads.push_back(placementOf(report.placement));

        // Each report is closed after its run, so that every work starts over the daily window alone.
        std::unique_ptr<QMdiSubWindow> table;
        std::vector<Turn> turns{
            {&db, [&] { large.open(); }, {}, [&] { large.close(); }},
            floorTurn(db, floor, table),
        };
        if (report.onTenYears)
            turns.push_back({&tenYears.context.db, [&] { longer.open(); }, {}, [&] { longer.close(); }});
        const std::vector<Measurement> measured = measureInTurns(turns, 9);
        bench.report(report.name, measured[0],
                     {.ratio = 3, .statements = mostStatements, .aimMilliseconds = 300, .aimRatio = 2},
                     measured[1]);
        if (report.onTenYears)
            bench.report(QString(report.name) + ", ten years against three", measured[2], flatWithHistory,
                         measured[0]);
    }
}

const BenchGroup group("reports", measureReports);

} // namespace

} // namespace ombrivel
