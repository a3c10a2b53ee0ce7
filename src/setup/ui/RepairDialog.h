#pragma once

#include "widgets/Dialog.h"

namespace ombrivel {

class RowGrid;

/// `RepairEndtimes`: lists the entries that end before they start, and moves their ends one day on.
class RepairDialog : public Dialog
{
public:
    explicit RepairDialog(Frame &frame);

protected:
    bool load() override;

private:
    void loadrepairgrid();
    void repair();

    RowGrid *m_grid;
};

} // namespace ombrivel
