#include "core/Rights.h"

#include "core/Prompter.h"

namespace ombrivel {

bool Rights::allows(Right right) const
{
    if (!gb_UserPassword)
        return true;
    switch (right) {
    case Right::None:
        return true;
    case Right::Schedule:
        return gb_RightSchedule;
    case Right::EmployeeView:
        return gb_RightEmployeeView;
    case Right::Employee:
        return gb_RightEmployee;
    case Right::Positions:
        return gb_RightPositions;
    case Right::Shifts:
        return gb_RightShifts;
    case Right::Sections:
        return gb_RightSections;
    case Right::Payroll:
        return gb_RightPayroll;
    case Right::StaffLevels:
        return gb_RightStaffLevels;
    case Right::Owner:
        break;
    }
    return false;
}

void ShowNoPermission(Prompter &prompter)
{
    prompter.inform("You do not have permissions to change the schedule. To change the schedule, restart "
                    "Ombrivel and enter the owner password.");
}

} // namespace ombrivel
