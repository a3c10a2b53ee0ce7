#pragma once

#include "payroll/ui/PayrollListWindow.h"

namespace ombrivel {

class PeriodBox;
class RatesBox;

/// Each day's labour cost against its sales. Only its own button refreshes it, not View > Refresh.
class SalesWindow : public PayrollListWindow
{
public:
    explicit SalesWindow(Frame &frame);

    bool load() override;
    void unload() override;

protected:
    void refreshbutton_Click() override;

private:
    void SetSalesHeading();
    void enterSales();

    PeriodBox *m_period;
    RatesBox *m_rates;
};

} // namespace ombrivel
