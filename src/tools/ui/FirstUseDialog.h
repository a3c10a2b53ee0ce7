#pragma once

#include "tools/AutoSchedule.h"
#include "widgets/Dialog.h"

class QCheckBox;

namespace ombrivel {

/// `FirstAutoAddMsg` and `FirstAutoRebuildMsg`: what the run does. Not shown once the user has declined it.
class FirstUseDialog : public Dialog
{
public:
    FirstUseDialog(Frame &frame, AutoRun::Kind kind);

protected:
    bool load() override;

private:
    void OKButton_Click();

    AutoRun::Kind m_kind;
    QCheckBox *m_doNotShowAgain;
};

} // namespace ombrivel
