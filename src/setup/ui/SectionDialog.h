#pragma once

#include "setup/ui/ItemDialog.h"

class QLineEdit;

namespace ombrivel {

/// `GroupAdd` and `groupedit`.
class SectionDialog : public ItemDialog
{
public:
    SectionDialog(Frame &frame, const OldName &gs_EditSectionName);

protected:
    bool load() override;
    SaveOutcome save() override;
    void saveFailed() override { reject(); }

private:
    QLineEdit *m_name;
    QLineEdit *m_description;
};

} // namespace ombrivel
