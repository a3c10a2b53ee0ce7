#pragma once

#include "setup/ui/PairFilterBoxes.h"
#include "widgets/ChildWindow.h"

class QDateEdit;
class QLabel;

namespace ombrivel {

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
    PairFilterBoxes m_filters;
    QLabel *m_title;
    RowGrid *m_list;
    QPushButton *m_previewButton;
};

} // namespace ombrivel
