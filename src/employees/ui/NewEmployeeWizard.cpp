#include "employees/ui/NewEmployeeWizard.h"

#include "core/Workplace.h"
#include "employees/NewEmployee.h"
#include "employees/ui/EmployeePages.h"
#include "widgets/Layouts.h"

namespace ombrivel {

NewEmployeeWizard::NewEmployeeWizard(Frame &frame)
    : Dialog(frame, "EditStaffnew", "Add Employee")
    , m_pages(new EmployeePages(frame, Host::Wizard))
{
    using namespace layouts;
    const auto ok = [this] {
        saveAndClose("Unable to update Add New Employee information [Add New Employee]. ");
    };
    setLayout(column({
        grow(m_pages),
        row({
            stretch,
            button("Command1", "&OK", ok),
            button("Command11", "&Next >>", [this] { saveAndGoOn(); }),
            button("Command2", "&Close", [this] { offerToSaveAndClose(); }),
        }),
    }));
    resize(740, 520);
}

bool NewEmployeeWizard::load()
{
    if (!context().require(Right::Employee) || !ResetNewEmployee())
        return false;
    // Where Next >> puts it for each employee after the first.
    m_pages->focusOn(CheckedField::FirstName);
    return true;
}

void NewEmployeeWizard::unload()
{
    session().gi_EmployeeEditorTab = m_pages->currentIndex();
}

bool NewEmployeeWizard::ResetNewEmployee()
{
    try {
        resetStagedLists(db());
        m_pages->setCurrentIndex(0);
        m_pages->showEmployee({}, {});
        return true;
    } catch (const ReportedFailure &failure) {
        prompter().warn("Error occurred loading Add Staff form. " + failure.description());
        return false;
    }
}

bool NewEmployeeWizard::save()
{
    const bool painted = m_pages->changes().lb_AvailChanged;
    const SaveResult result = SaveNewEmployee(context(), m_pages->record(),
                                              painted ? std::optional(m_pages->availability()) : std::nullopt,
                                              m_pages->primaryPosition());
    if (result.toCorrect)
        m_pages->focusOn(*result.toCorrect);
    return result.saved;
}

void NewEmployeeWizard::refreshOtherWindows()
{
    frame().mnurefresh_Click();
    // A daily window behind another one has to list the employee too.
    if (frame().activeChild() != frame().child(Form::dailyflexgrid))
        frame().announce(Change::Employees);
}

void NewEmployeeWizard::saveAndClose(const QString &failureText)
{
    if (!save())
        return;
    try {
        refreshOtherWindows();
    } catch (const ReadFailure &failure) {
        prompter().warn(failureText + failure.description());
    }
    accept();
}

void NewEmployeeWizard::saveAndGoOn()
{
    if (!save())
        return;
    if (ResetNewEmployee())
        m_pages->focusOn(CheckedField::FirstName);
    else
        accept();
    refreshOtherWindows();
}

void NewEmployeeWizard::offerToSaveAndClose()
{
    const EmployeeRecord record = m_pages->record();
    const bool named = !record.fname.isEmpty() || !record.lname.isEmpty();
    if (named
        && prompter().confirm("Would you like create the employee " + record.fname + ' ' + record.lname
                                  + " ?",
                              Icon::Information))
        saveAndClose("Unable to update Add New Employee information [EditStaffNew]. ");
    else
        reject();
}

} // namespace ombrivel
