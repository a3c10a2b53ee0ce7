#pragma once

#include "payroll/ui/WagesWindow.h"

class QDateEdit;
class QLineEdit;

namespace ombrivel {

/// One week's wages with overtime. The factor that is typed here holds for the whole program.
class OvertimeWindow : public WagesWindow
{
public:
    explicit OvertimeWindow(Frame &frame);

    bool load() override;

protected:
    void refreshbutton_Click() override;

private:
    void LoadEmployeeCombo();
    DateRange week() const;
    void showWeek();
    /// The option takes the box's value if the user has edited that; then the box shows the option.
    void settleFactor();

    QDateEdit *m_day;
    QLabel *m_week;
    QLineEdit *m_factor;
};

} // namespace ombrivel
