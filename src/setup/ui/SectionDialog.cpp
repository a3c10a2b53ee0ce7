#include "setup/ui/SectionDialog.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace ombrivel {

namespace {

constexpr auto readFailure = "Error occurred adding a section.";

} // namespace

SectionDialog::SectionDialog(Frame &frame, const OldName &gs_EditSectionName)
    : ItemDialog(frame, gs_EditSectionName,
                 {"GroupAdd", "Add Section", "Command1", "Section Title", "Section Description", readFailure},
                 {"groupedit", "Edit Section", "Command1", "Section", "Description:", readFailure})
    , m_name(textBox("groupname"))
    , m_description(textBox(oldName() ? "description" : "groupdesc"))
{
    QFormLayout *fields =
        layouts::form({{wording().nameLabel, m_name}, {wording().descriptionLabel, m_description}});
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    layOut(fields);
}

bool SectionDialog::load()
{
    if (!oldName())
        return true;
    const std::optional<Section> section = sectionToEdit(context(), *oldName());
    if (!section)
        return false;
    m_name->setText(section->name);
    m_description->setText(section->description);
    return true;
}

SaveOutcome SectionDialog::save()
{
    return saveSection(context(), {m_name->text(), m_description->text()}, oldName());
}

} // namespace ombrivel
