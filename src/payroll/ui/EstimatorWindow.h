#pragma once

#include "payroll/Estimates.h"
#include "payroll/ui/WagesWindow.h"
#include "widgets/ItemBox.h"

class QRadioButton;

namespace ombrivel {

class PeriodBox;
class RatesBox;

/// What a period of the open schedule costs in wages, by employee or by position.
class EstimatorWindow : public WagesWindow
{
public:
    explicit EstimatorWindow(Frame &frame);

    bool load() override;
    void unload() override;

protected:
    void refreshbutton_Click() override;
    QString printedTitle() const override;

private:
    void uppersoncombo();
    /// The shift chosen goes by the name that it has now.
    EstimateRequest request();
    /// Titles the list as the answer to that request.
    void SetPayHeading(const EstimateRequest &answered);

    PeriodBox *m_period;
    QRadioButton *m_byPosition;
    RatesBox *m_rates;
    ItemBox *m_shift = new ItemBox("shiftCombo", ItemKind::Shift, ItemBox::Lead::All);
    bool m_shownAtBaseRates = false;
};

} // namespace ombrivel
