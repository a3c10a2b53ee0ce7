#pragma once

#include "setup/WorkplaceItems.h"
#include "widgets/Dialog.h"

namespace ombrivel {

/// What the dialogs of a position, a shift and a section share. Each of them both adds and edits.
class ItemDialog : public Dialog
{
protected:
    /// What differs between adding and editing.
    struct Wording
    {
        const char *objectName;
        const char *caption;
        const char *okButton;
        const char *nameLabel;
        const char *descriptionLabel;
        const char *readFailure; ///< Follows a failed read during OK; null for no further message.
    };

    ItemDialog(Frame &frame, OldName oldName, const Wording &adding, const Wording &editing);

    const OldName &oldName() const { return m_oldName; }
    const Wording &wording() const { return m_wording; }

    /// Puts OK and Cancel below the fields.
    void layOut(QLayout *fields);

    virtual SaveOutcome save() = 0;
    /// Runs after the message of a failed read.
    virtual void saveFailed() {}

private:
    void saveAndClose();

    OldName m_oldName;
    Wording m_wording;
};

} // namespace ombrivel
