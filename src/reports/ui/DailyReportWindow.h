#pragma once

#include "printing/ui/ReportWindow.h"

class QDateEdit;

namespace ombrivel {

/// Previews the daily printouts from one day to another.
class DailyReportWindow : public ReportWindow
{
public:
    explicit DailyReportWindow(Frame &frame);

protected:
    std::optional<Document> build() override;

private:
    QDateEdit *makePicker(const QString &name);
    void dateChanged(QDate day);

    QDateEdit *m_start;
    QDateEdit *m_end;
};

} // namespace ombrivel
