#include "Bench.h"
#include "Program.h"
#include "core/Person.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>

namespace ombrivel {

namespace {

/// With both of its lists, the tab that reads most.
constexpr int additionalTab = 1;

void employeeEditor(Bench &bench)
{
    Program program(DataSet::Large);
    MainWindow &window = program.start();
    Context &context = program.context;
    context.session.gi_CurrentPersonId = readPersons(context.db, Staff::All).front().personid;
    context.session.gi_EmployeeEditorTab = additionalTab;

    QTimer::singleShot(0, &window, [&] {
        QWidget *editor = QApplication::activeModalWidget();
        auto *list = editor->findChild<QListWidget *>("List1");
        const auto moveOn = [&] {
            list->setCurrentRow(list->currentRow() + 1);
            paint();
        };
        paint();
        bench.report("Move to another employee in the editor", measure(&context.db, moveOn),
                     {.statements = 10});
        editor->close();
    });
    window.showModal(Form::EditStaff);
}

const BenchGroup group("editor", employeeEditor);

} // namespace

} // namespace ombrivel
