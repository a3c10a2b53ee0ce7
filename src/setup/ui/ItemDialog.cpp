#include "setup/ui/ItemDialog.h"

#include "widgets/Layouts.h"

namespace ombrivel {

namespace {

constexpr int widthInCharacters = 60;

} // namespace

ItemDialog::ItemDialog(Frame &frame, OldName oldName, const Wording &adding, const Wording &editing)
    : Dialog(frame, (oldName ? editing : adding).objectName, (oldName ? editing : adding).caption)
    , m_oldName(std::move(oldName))
    , m_wording(m_oldName ? editing : adding)
{}

void ItemDialog::layOut(QLayout *fields)
{
    using namespace layouts;

    QPushButton *ok = button(m_wording.okButton, "&OK", [this] { saveAndClose(); });
    QVBoxLayout *contents = column({grow(fields), row({stretch, ok, cancelButton("Command2", "&Cancel")})});
    contents->addStrut(widthInCharacters * fontMetrics().averageCharWidth());
    setLayout(contents);
    ok->setDefault(!m_oldName);
}

void ItemDialog::saveAndClose()
{
    try {
        const SaveOutcome outcome = save();
        if (outcome != SaveOutcome::Refused)
            done(outcome == SaveOutcome::Saved ? Accepted : Rejected);
    } catch (const ReadFailure &) {
        if (m_wording.readFailure)
            prompter().warn(m_wording.readFailure);
        saveFailed();
    }
}

} // namespace ombrivel
