#include "Bench.h"
#include "Program.h"
#include "Reads.h"
#include "widgets/ChildWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QTimer>

namespace ombrivel {

namespace {

constexpr Target fewStatements{.statements = 6};

void employeeLists(Bench &bench)
{
    Program program(DataSet::Large);
    MainWindow &window = program.start();
    const Database *db = &program.context.db;

    // The statements are those of opening. Closing stores the window's place, as it does for any window.
    Database::Counters opening;
    Measurement employees = measure(nullptr, [&] {
        const Database::Counters before = db->counters();
        QTimer::singleShot(0, &window, [&] {
            paint();
            const Database::Counters shown = db->counters();
            opening = {shown.reads - before.reads, shown.writes - before.writes,
                       shown.commits - before.commits};
            QApplication::activeModalWidget()->close();
        });
        window.showModal(Form::PersonListFrm);
    });
    employees.counters = opening;
    bench.report("Open the employee list", employees, fewStatements);

    const auto refresh = [&] {
        window.mnurefresh_Click();
        paint();
    };
    const ChildWindow *list = window.showChild(Form::leavelist);
    list->findChild<QDateEdit *>("startdate")->setDate(benchYear.first);
    list->findChild<QAbstractButton *>("yearoption")->click();
    const Floor floor{
        {{"SELECT personid, sday, typeofleave, fname, lname, fullname FROM employeeleave LEFT JOIN "
          "person USING (personid) WHERE active <> 0 AND sday BETWEEN ? AND ? ORDER BY lname, fname, "
          "personid, sday, id",
          {benchYear.first, benchYear.last},
          "idtttt"}},
        {},
        placeOf(*list),
        0,
        true};
    const auto [leave, floorTime] = measureOnFloor(program.context.db, refresh, floor);
    bench.report("Leave list of a year", leave, {.ratio = 3, .statements = 6, .aimRatio = 2}, floorTime);

    window.showChild(Form::leavemonth);
    bench.report("Leave month", measure(db, refresh), fewStatements);
}

const BenchGroup group("lists", employeeLists);

} // namespace

} // namespace ombrivel
