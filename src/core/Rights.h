#pragma once

namespace ombrivel {

class Prompter;

enum class Right {
    None, ///< Open to everybody.
    Schedule,
    EmployeeView,
    Employee,
    Positions,
    Shifts,
    Sections,
    Payroll,
    StaffLevels,
    Owner, ///< Never granted to a user.
};

/// Set once, at log-in. The flags count only in a run that was opened with the user password.
struct Rights
{
    bool gb_UserPassword = false;
    bool gb_RightSchedule = false;
    bool gb_RightEmployeeView = false;
    bool gb_RightEmployee = false;
    bool gb_RightPositions = false;
    bool gb_RightShifts = false;
    bool gb_RightSections = false;
    bool gb_RightPayroll = false;
    bool gb_RightStaffLevels = false;

    bool allows(Right right) const;
};

/// The refusal of a command, in the same words whichever right is missing.
void ShowNoPermission(Prompter &prompter);

} // namespace ombrivel
