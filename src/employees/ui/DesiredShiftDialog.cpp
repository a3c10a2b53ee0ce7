#include "employees/ui/DesiredShiftDialog.h"

#include "core/Workplace.h"
#include "platform/Locale.h"
#include "widgets/ComboFill.h"
#include "widgets/Layouts.h"

namespace ombrivel {

DesiredShiftDialog::DesiredShiftDialog(Frame &frame, const EmployeeLists &lists, QString primaryPosition)
    : Dialog(frame, lists.isStaged() ? "adddesiredshifttemp" : "adddesiredshift",
             "Add Desired Employee Shift")
    , m_lists(lists)
    , ls_PrimaryPosition(std::move(primaryPosition))
    , m_day(nameCombo("daycombo"))
    , m_shift(nameCombo("shiftCombo"))
    , m_position(nameCombo("PositionCombo", 24))
{
    using namespace layouts;
    setLayout(row({
        grow(form({{"Day", m_day}, {"Shift", m_shift}, {"Position", m_position}})),
        column({defaultButton("OKButton", "OK", [this] { add(); }), cancelButton("CancelButton"), stretch}),
    }));
    listWeekdays();
    m_day->setFocus();
}

void DesiredShiftDialog::listWeekdays()
{
    // Qt counts from 1 = Monday to 7 = Sunday, so this is the number of days since Sunday.
    const int first = userLocale().firstDayOfWeek() % daysPerWeek;
    for (int place = 0; place < daysPerWeek; ++place) {
        const int number = (first + place) % daysPerWeek + 1;
        m_day->addItem(weekdayName(number), number);
    }
    m_day->setCurrentIndex(-1);
}

bool DesiredShiftDialog::load()
{
    try {
        FillComboSqlPlain(m_shift, shiftNames(db()));
        m_position->addItems(m_lists.desirablePositions(ls_PrimaryPosition));
    } catch (const ReadFailure &) {
        if (m_lists.isStaged())
            prompter().warn("Error occurred while loading Add Desired Shift. [Add New Employee]");
        return false;
    }
    return true;
}

void DesiredShiftDialog::add()
{
    try {
        if (m_lists.addDesiredShift({.sday = m_day->currentData().toInt(),
                                     .shift = m_shift->currentText(),
                                     .position = m_position->currentText()}))
            accept();
    } catch (const ReadFailure &) {
        prompter().warn(m_lists.isStaged()
                            ? "Error occurred while adding to desired shift list.[Add New Employee]"
                            : "Error occurred while adding to desired shift list.");
    }
}

} // namespace ombrivel
