#include "setup/ui/PositionDialog.h"

#include "platform/ui/Desktop.h"
#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

namespace ombrivel {

PositionDialog::PositionDialog(Frame &frame, const OldName &gs_EditPositionTitle)
    : ItemDialog(
        frame, gs_EditPositionTitle,
        {"positionadd", "Add Position", "Command1", "Position Title", "Position Description:", nullptr},
        {"positionedit", "Edit Position", "Command1",
         "Position:", "Description:", "An error occurred updating the position."})
    , m_title(textBox("title"))
    , m_baserate(named<AmountBox>("baserate"))
    , m_description(textBox("description"))
    , m_swatch(named<QFrame>(oldName() ? "Picture1" : "lcolor"))
{
    using namespace layouts;

    m_swatch->setFrameShape(QFrame::StyledPanel);
    m_swatch->setAutoFillBackground(true);
    showColor(defaultPositionColor);

    layOut(form(
        {{wording().nameLabel, m_title},
         {"Base Hourly Rate", m_baserate},
         {wording().descriptionLabel, m_description},
         {"", row({grow(m_swatch), button("ColorButton", "Select Color...", [this] { selectColor(); })})}}));
}

bool PositionDialog::load()
{
    if (!oldName())
        return true;
    const std::optional<Position> position = positionToEdit(context(), *oldName());
    if (!position)
        return false;
    m_title->setText(position->title);
    m_baserate->setAmount(position->baserate);
    m_description->setText(position->description);
    showColor(position->color.value_or(defaultPositionColor));
    return true;
}

SaveOutcome PositionDialog::save()
{
    return savePosition(context(), {m_title->text(), m_description->text(), m_baserate->amount(), m_color},
                        oldName());
}

void PositionDialog::selectColor()
{
    if (const std::optional<QColor> chosen = desktop().chooseColor(m_lastChosen)) {
        m_lastChosen = *chosen;
        showColor(toStoredColor(*chosen));
    }
}

void PositionDialog::showColor(StoredColor color)
{
    m_color = color;
    QPalette colors = m_swatch->palette();
    colors.setColor(QPalette::Base, toColor(color));
    m_swatch->setPalette(colors);
    m_swatch->setBackgroundRole(QPalette::Base);
}

} // namespace ombrivel
