#pragma once

#include "setup/StaffingLevels.h"
#include "widgets/ChildWindow.h"

class QDateEdit;
class QLabel;

namespace ombrivel {

class ItemBox;
class RowGrid;

/// `analyzelevels`: the employees needed on one day beside those scheduled.
class AnalysisWindow : public ChildWindow
{
public:
    explicit AnalysisWindow(Frame &frame);

    bool load() override;
    void react(Change change) override;
    void print(const PrintTarget &target) override;
    void preview() override { m_previewButton->click(); }

private:
    void analyzebutton_Click();

    QDateEdit *m_day;
    /// The shift and position that the window is narrowed to.
    PairFilter filter() const;

    ItemBox *m_shift;
    ItemBox *m_position;
    QLabel *m_title;
    RowGrid *m_list;
    QPushButton *m_previewButton;
};

} // namespace ombrivel
