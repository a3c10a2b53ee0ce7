#pragma once

#include "setup/ui/ItemDialog.h"

class QLineEdit;

namespace ombrivel {

class NoteBox;
class TimeEntry;

/// `shiftadd` and `EditShift`.
class ShiftDialog : public ItemDialog
{
public:
    ShiftDialog(Frame &frame, const OldName &gs_EditShiftName);

protected:
    bool load() override;
    SaveOutcome save() override;

private:
    QLineEdit *m_name;
    TimeEntry *m_start;
    TimeEntry *m_end;
    NoteBox *m_description;
};

} // namespace ombrivel
