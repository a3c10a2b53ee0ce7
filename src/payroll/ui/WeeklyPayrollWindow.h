#pragma once

#include "printing/ui/ReportWindow.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace ombrivel {

/// Previews the payroll of up to a year, week by week.
class WeeklyPayrollWindow : public ReportWindow
{
public:
    explicit WeeklyPayrollWindow(Frame &frame);

    void refresh() override;

protected:
    void loadControls() override;
    std::optional<Document> build() override;

private:
    QDateEdit *m_start;
    QLineEdit *m_weeks;
    QComboBox *m_employee;
};

} // namespace ombrivel
