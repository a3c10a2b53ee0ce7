#include "employees/ui/DesiredShiftDialog.h"

#include "core/Week.h"
#include "platform/Locale.h"
#include "widgets/ComboFill.h"
#include "widgets/ItemBox.h"
#include "widgets/Layouts.h"

namespace ombrivel {

DesiredShiftDialog::DesiredShiftDialog(Frame &frame, const EmployeeLists &lists, QString primaryPosition)
    : Dialog(frame, lists.isStaged() ? "adddesiredshifttemp" : "adddesiredshift",
             "Add Desired Employee Shift")
    , m_lists(lists)
    , ls_PrimaryPosition(std::move(primaryPosition))
    , m_day(nameCombo("daycombo"))
    , m_shift(new ItemBox("shiftCombo", ItemKind::Shift, ItemBox::Lead::None))
    , m_position(
          new ItemBox("PositionCombo", ItemKind::Position, ItemBox::Lead::None, ItemBox::Blanks::Offered, 24))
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
        m_shift->fill(db());
        m_position->offer(m_lists.desirablePositions(ls_PrimaryPosition));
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
                                     .shift = m_shift->held(),
                                     .position = m_position->held()}))
            accept();
    } catch (const ReadFailure &) {
        prompter().warn(m_lists.isStaged()
                            ? "Error occurred while adding to desired shift list.[Add New Employee]"
                            : "Error occurred while adding to desired shift list.");
    }
}

} // namespace ombrivel
