#include "setup/ui/ShiftDialog.h"

#include "setup/ShiftTimes.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/NoteBox.h"
#include "widgets/TimeEntry.h"

namespace ombrivel {

namespace {

constexpr int descriptionLines = 5;

} // namespace

ShiftDialog::ShiftDialog(Frame &frame, const OldName &gs_EditShiftName)
    : ItemDialog(frame, gs_EditShiftName,
                 {"shiftadd", "Add Shift", "OKButton", "Shift Name",
                  "Description:", "Error occurred adding new shift."},
                 {"EditShift", "Edit Shift", "Command1",
                  "Shift:", "Description:", "There is a problem with the time entry. [Edit Shit]"})
    , m_name(textBox("shiftname"))
    , m_start(named<TimeEntry>("TEFrame(0)", TimeEntry::Variant::ShiftDialog))
    , m_end(named<TimeEntry>("TEFrame(1)", TimeEntry::Variant::ShiftDialog))
    , m_description(named<NoteBox>("description"))
{
    using namespace layouts;

    m_description->setFixedHeight(descriptionLines * fontMetrics().lineSpacing());
    layOut(form({{wording().nameLabel, m_name},
                 {"Start Time", row({m_start, stretch})},
                 {"End Time", row({m_end, stretch})},
                 {wording().descriptionLabel, m_description}}));
}

bool ShiftDialog::load()
{
    if (!oldName())
        return true;
    const std::optional<Shift> shift = shiftToEdit(context(), *oldName());
    if (!shift)
        return false;
    m_name->setText(shift->name);
    m_start->setTime(shift->strttime);
    m_end->setTime(shift->endtime);
    m_description->setPlainText(shift->description);
    return true;
}

SaveOutcome ShiftDialog::save()
{
    // A new shift's name is tested before its times, an edited one's after them.
    if (!oldName() && !acceptsNewName(context(), ItemKind::Shift, m_name->text()))
        return SaveOutcome::Refused;
    const std::optional<ClockTimes> times = checkTimes(*m_start, *m_end, prompter());
    if (!times || !confirmShiftTimes(prompter(), times->start, times->end))
        return SaveOutcome::Refused;
    return saveShift(context(), {m_name->text(), times->start, times->end, m_description->note()}, oldName());
}

} // namespace ombrivel
