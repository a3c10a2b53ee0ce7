#pragma once

#include "employees/EmployeeLists.h"
#include "widgets/Dialog.h"

namespace ombrivel {

class AmountBox;
class ItemBox;
class SkillBox;

/// `addqualifications`, and `addqualificationstemp` for staged lists: adds or changes one qualification.
class QualificationDialog : public Dialog
{
public:
    QualificationDialog(Frame &frame, const EmployeeLists &lists, QString primaryPosition);

protected:
    bool load() override;

private:
    void add();

    EmployeeLists m_lists;
    QString ls_PrimaryPosition;
    ItemBox *m_position;
    AmountBox *m_rate;
    SkillBox *m_skill;
};

} // namespace ombrivel
