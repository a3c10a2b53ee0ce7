#pragma once

#include "employees/EmployeeLists.h"
#include "widgets/Dialog.h"

class QComboBox;

namespace ombrivel {

class ItemBox;

/// `adddesiredshift`, and `adddesiredshifttemp` for staged lists: adds or changes one desired shift.
class DesiredShiftDialog : public Dialog
{
public:
    DesiredShiftDialog(Frame &frame, const EmployeeLists &lists, QString primaryPosition);

protected:
    bool load() override;

private:
    void listWeekdays();
    void add();

    EmployeeLists m_lists;
    QString ls_PrimaryPosition;
    QComboBox *m_day;
    ItemBox *m_shift;
    ItemBox *m_position;
};

} // namespace ombrivel
