#include "reports/ui/DailyReportWindow.h"

#include "printing/DailyPrintout.h"
#include "widgets/Controls.h"

namespace ombrivel {

DailyReportWindow::DailyReportWindow(Frame &frame)
    : ReportWindow(frame, Form::ReportDaily, "Daily Report", FontFamily::PrintGrid)
    , m_start(makePicker("startdate"))
    , m_end(makePicker("enddate"))
{
    arrange({layouts::captioned("Start Date", m_start), layouts::captioned("End Date", m_end)});
}

std::optional<Document> DailyReportWindow::build()
{
    return dailyPrintout(context(), {m_start->date(), m_end->date()}, reportFont());
}

QDateEdit *DailyReportWindow::makePicker(const QString &name)
{
    QDateEdit *picker = datePicker(name);
    SetDatePickerFormat(picker, options());
    picker->setDate(session().gdt_CurrentDate);
    on(picker, &QDateEdit::dateChanged, [this](QDate day) { dateChanged(day); });
    return picker;
}

void DailyReportWindow::dateChanged(QDate day)
{
    // Either date pushes the other along.
    if (m_start->date() > m_end->date()) {
        for (QDateEdit *picker : {m_start, m_end}) {
            const QSignalBlocker quiet(picker);
            picker->setDate(day);
        }
    }
    refresh();
}

} // namespace ombrivel
