#pragma once

#include "printing/ui/ReportWindow.h"

class QComboBox;
class QDateEdit;

namespace ombrivel {

/// Shows a month's leave as a calendar page, for all employees or for one.
class LeaveMonthWindow : public ReportWindow
{
public:
    explicit LeaveMonthWindow(Frame &frame);

protected:
    void loadControls() override;
    std::optional<Document> build() override;
    void loadFailed(const ReadFailure &failure) override;

private:
    QDateEdit *m_month;
    QComboBox *m_employee;
};

} // namespace ombrivel
