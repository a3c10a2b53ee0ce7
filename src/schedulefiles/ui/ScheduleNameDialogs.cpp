#include "schedulefiles/ui/ScheduleNameDialogs.h"

#include "schedulefiles/NamedSchedules.h"
#include "schedulefiles/ui/ScheduleViews.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int boxWidthInCharacters = 52;
constexpr auto newNamePrompt = "New Schedule File Name";

} // namespace

ScheduleNameDialog::ScheduleNameDialog(Frame &frame, const Wording &wording)
    : Dialog(frame, wording.window, wording.caption)
    , m_name(textBox("schedname"))
    , m_description(textBox("description"))
{
    QFormLayout *fields = form({{wording.prompt, m_name}, {"Description", m_description}});
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_name->setMinimumWidth(boxWidthInCharacters * fontMetrics().averageCharWidth());
    QPushButton *ok = defaultButton(wording.okButton, "OK", [this] { submit(); });
    setLayout(column({fields, stretch, row({stretch, ok, cancelButton("Command2")})}));
    m_name->setFocus();
}

void ScheduleNameDialog::showTitle(const ScheduleTitle &title)
{
    m_name->setText(title.name);
    m_name->selectAll();
    m_description->setText(title.description);
}

void ScheduleNameDialog::submit()
{
    const ScopedCursor busy;
    if (store({m_name->text(), m_description->text()}))
        accept();
    else
        m_name->setFocus();
}

NewScheduleDialog::NewScheduleDialog(Frame &frame)
    : ScheduleNameDialog(frame, {"opennew", "Create New Schedule", newNamePrompt, "Command1"})
{}

bool NewScheduleDialog::store(const ScheduleTitle &title)
{
    if (!createSchedule(context(), title))
        return false;
    showOpenSchedule(frame());
    return true;
}

RenameScheduleDialog::RenameScheduleDialog(Frame &frame, qint64 id)
    : ScheduleNameDialog(frame, {"opennew", "Edit Schedule Name", newNamePrompt, "Command1"})
    , m_id(id)
{}

bool RenameScheduleDialog::load()
{
    try {
        if (const std::optional<NamedSchedule> schedule = readNamedSchedule(db(), m_id)) {
            m_shownName = schedule->name;
            showTitle({schedule->name, schedule->description});
        }
    } catch (const ReadFailure &) {
        reportUnreadableScheduleName(context());
    }
    return true;
}

bool RenameScheduleDialog::store(const ScheduleTitle &title)
{
    const QString openBefore = session().openScheduleName();
    if (!renameSchedule(context(), m_id, title, m_shownName))
        return false;
    if (session().openScheduleName() != openBefore)
        frame().updailyflexform();
    frame().announce(Change::OpenSchedule);
    return true;
}

SaveAsDialog::SaveAsDialog(Frame &frame)
    : ScheduleNameDialog(frame, {"SaveAs", "Save Schedule File As", "Enter Schedule File Name", "OKButton"})
{}

bool SaveAsDialog::store(const ScheduleTitle &title)
{
    if (!saveScheduleAs(context(), title))
        return false;
    showOpenSchedule(frame());
    return true;
}

} // namespace ombrivel
