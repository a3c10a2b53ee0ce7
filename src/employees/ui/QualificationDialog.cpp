#include "employees/ui/QualificationDialog.h"

#include "employees/ui/SkillBox.h"
#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/ItemBox.h"
#include "widgets/Layouts.h"

namespace ombrivel {

using namespace layouts;

QualificationDialog::QualificationDialog(Frame &frame, const EmployeeLists &lists, QString primaryPosition)
    : Dialog(frame, lists.isStaged() ? "addqualificationstemp" : "addqualifications", "Add Qualifications")
    , m_lists(lists)
    , ls_PrimaryPosition(std::move(primaryPosition))
    , m_position(
          new ItemBox("PositionCombo", ItemKind::Position, ItemBox::Lead::None, ItemBox::Blanks::Offered, 24))
    , m_rate(named<AmountBox>("hourlyrate"))
    , m_skill(new SkillBox("skill", row({label({}, "Least"), stretch, label({}, "Most")})))
{
    setLayout(row({
        grow(form({{"Position", m_position}, {"Hourly Rate", m_rate}, {"Skill Level", m_skill}})),
        column({defaultButton("OKButton", "OK", [this] { add(); }), cancelButton("CancelButton"), stretch}),
    }));
    m_position->setFocus();
}

bool QualificationDialog::load()
{
    m_position->fill(db());
    return true;
}

void QualificationDialog::add()
{
    m_skill->setLevel(m_skill->level().value_or(0));
    try {
        if (m_lists.addQualification(
                {.position = m_position->held(), .slevel = m_skill->level(), .hourlyrate = m_rate->amount()},
                ls_PrimaryPosition))
            accept();
    } catch (const ReadFailure &) {
        prompter().warn(m_lists.isStaged()
                            ? "Error occurred while adding qualification [Add New Employee]."
                            : "Error occurred while adding qualification [Add Qualification].");
    }
}

} // namespace ombrivel
