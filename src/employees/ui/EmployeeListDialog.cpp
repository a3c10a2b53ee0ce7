#include "employees/ui/EmployeeListDialog.h"

#include "core/Person.h"
#include "employees/DeleteEmployee.h"
#include "employees/EmployeeRights.h"
#include "employees/EmployeeRoster.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"
#include "widgets/RowGrid.h"

namespace ombrivel {

namespace {

/// The key of the blank row that stands in an empty list.
constexpr qint64 noEmployee = -1;

constexpr int lastNameColumn = 0;
constexpr int firstNameColumn = 1;

std::vector<TableColumn> columns()
{
    constexpr int width = 124;
    return {{"Last Name", width}, {"First Name", width}, {"Position", width}, {"Status", width}};
}

TableRow rowOf(const RosterLine &employee)
{
    return {{employee.lname, employee.fname, employee.primpos.value_or("None Assigned"),
             employee.active ? "Active" : "Inactive"},
            employee.personid};
}

} // namespace

EmployeeListDialog::EmployeeListDialog(Frame &frame)
    : Dialog(frame, formName(Form::PersonListFrm), "Employees")
    , m_grid(named<RowGrid>("Grid1", columns()))
{
    using namespace layouts;

    QPushButton *add = button("addbutton", "&Add...", [this] { addEmployee(); });
    QPushButton *edit = button("editbutton", "&Edit...", [this] { editSelected(); });
    QPushButton *remove = button("deletebutton", "&Delete", [this] { deleteSelected(); });
    const bool mayView = context().rights.allows(Right::EmployeeView);
    const bool mayChange = mayView && context().rights.allows(Right::Employee);
    add->setEnabled(mayChange);
    edit->setEnabled(mayView);
    remove->setEnabled(mayChange);

    setLayout(column({grow(m_grid), row({add, edit, remove, stretch, cancelButton("Command4", "&Close")})}));
    m_grid->setMinimumSize(fromTwips(7560, 4500));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepPosition();
    m_grid->setFocus();

    on(m_grid, &RowGrid::doubleClicked, [this] { editSelected(); });
}

bool EmployeeListDialog::load()
{
    // After a failed read the window opens all the same, with an empty list.
    frame().attempt([this] { uppersongrid(); });
    return true;
}

void EmployeeListDialog::uppersongrid()
{
    std::vector<TableRow> rows;
    for (const RosterLine &employee : readRoster(db()))
        rows.push_back(rowOf(employee));
    if (rows.empty())
        rows.push_back({.key = noEmployee});
    m_grid->setRows(std::move(rows));
}

qint64 EmployeeListDialog::selectedEmployee() const
{
    return m_grid->currentKey().value_or(noEmployee);
}

void EmployeeListDialog::addEmployee()
{
    if (!requireViewEmployees(context()))
        return;
    frame().showModal(Form::EditStaffnew);
    uppersongrid();
}

void EmployeeListDialog::editSelected()
{
    if (!requireEditFromList(context()))
        return;
    const qint64 personid = selectedEmployee();
    if (personid == noEmployee) {
        prompter().inform("There are no employees to edit.");
        return;
    }
    const int row = m_grid->currentRow();
    if (!readPerson(db(), personid)) {
        prompter().show({"No personnel found by the name " + m_grid->text(row, lastNameColumn).trimmed()
                         + ", " + m_grid->text(row, firstNameColumn).trimmed()});
        return;
    }
    session().gi_CurrentPersonId = personid;
    frame().showModal(Form::EditStaff);
    uppersongrid();
    m_grid->setCurrentRow(row);
}

void EmployeeListDialog::deleteSelected()
{
    if (!requireDeleteFromList(context()))
        return;
    const qint64 personid = selectedEmployee();
    if (personid == noEmployee) {
        prompter().inform("There are no employees.");
        return;
    }
    // An employee whom a colleague has deleted already just leaves the list.
    if (readPerson(db(), personid) && !deleteEmployee(context(), personid))
        return;
    uppersongrid();
    frame().mnurefresh_Click();
}

} // namespace ombrivel
