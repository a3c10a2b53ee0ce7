#pragma once

#include "widgets/Dialog.h"

#include <vector>

class QCheckBox;

namespace ombrivel {

/// The five options that steer the automatic scheduler. They reach the data file at exit.
class AutoSchedOptions : public Dialog
{
public:
    explicit AutoSchedOptions(Frame &frame);

protected:
    bool load() override;

private:
    void OKButton_Click();

    std::vector<std::pair<QCheckBox *, bool Options::*>> m_boxes;
};

} // namespace ombrivel
