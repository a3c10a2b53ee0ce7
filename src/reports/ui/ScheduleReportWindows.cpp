#include "reports/ui/ScheduleReportWindows.h"

#include "reports/MonthlyReport.h"
#include "reports/WeeklyReports.h"
#include "reports/ui/ReportSettingsDialog.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"

#include <QCheckBox>

namespace ombrivel {

using namespace layouts;

ScheduleReportWindow::ScheduleReportWindow(Frame &frame, const Kind &kind)
    : ReportWindow(frame, kind.form, kind.caption, kind.keys.font, usualAbilities | Configure)
    , m_kind(kind)
    , m_employees(nameCombo("employeeCombo"))
{
    for (QComboBox *combo : std::initializer_list<QComboBox *>{m_employees, m_shifts})
        on(combo, &QComboBox::currentIndexChanged, [this] { refresh(); });
}

void ScheduleReportWindow::configure()
{
    ReportSettingsDialog(frame(), m_kind.settingsName, m_kind.settingsCaption, m_kind.keys, *this).run();
}

QLayout *ScheduleReportWindow::filters()
{
    return row({captioned("Employee", m_employees), captioned("Shift", m_shifts)});
}

EntryFilter ScheduleReportWindow::filter()
{
    EntryFilter chosen;
    if (m_employees->currentIndex() > 0)
        chosen.personid = m_employees->currentData().toLongLong();
    // Renamed since, here or on another computer, the shift's entries have its new name.
    chosen.shift = m_shifts->nameNow(db());
    return chosen;
}

void ScheduleReportWindow::loadControls()
{
    const QSignalBlocker quietEmployees(m_employees);
    m_shifts->fill(db());
    FillEmployeeComboAll(m_employees, db());
    m_employees->setCurrentIndex(0);
}

WeeklyByEmployeeWindow::WeeklyByEmployeeWindow(Frame &frame)
    : ScheduleReportWindow(frame, {Form::ReportWeek, "Weekly Report by Employee", "ReportWeekConfig",
                                   "Configure Weekly Report", byEmployeeKeys})
    , m_showHours(named<QCheckBox>("showhours", "Show Hours"))
{
    on(m_showHours, &QCheckBox::toggled, [this](bool ticked) {
        options().gb_RepWeekEmpTotalHrs = ticked;
        refresh();
    });
    arrange({filters(), m_showHours});
}

std::optional<Document> WeeklyByEmployeeWindow::build()
{
    // The settings dialog and the week view set this option too.
    const QSignalBlocker quiet(m_showHours);
    m_showHours->setChecked(options().gb_RepWeekEmpTotalHrs);
    return weeklyReportByEmployee(context(), reportFont(), filter());
}

WeeklyByShiftWindow::WeeklyByShiftWindow(Frame &frame)
    : ScheduleReportWindow(frame, {Form::ReportWeekShift, "Weekly Report by Shift", "ReportWeekShiftConfig",
                                   "Configure Weekly Shift Report", byShiftKeys})
{
    arrange({filters()});
}

std::optional<Document> WeeklyByShiftWindow::build()
{
    return weeklyReportByShift(context(), reportFont(), filter());
}

WeeklyByPositionWindow::WeeklyByPositionWindow(Frame &frame)
    : ScheduleReportWindow(frame,
                           {Form::ReportWeekPosition, "Weekly  Report by Position",
                            "ReportWeekPositionConfig", "Configure Weekly Position Report", byPositionKeys})
{
    arrange({filters()});
}

std::optional<Document> WeeklyByPositionWindow::build()
{
    return buildweekposreport(context(), reportFont(), filter());
}

void WeeklyByPositionWindow::loadFailed(const ReadFailure &failure)
{
    prompter().warn("Unable to load Weekly Position Report. Error: " + QString::number(failure.number()) + ' '
                        + failure.description(),
                    "Weekly Position Report");
}

MonthlyReportWindow::MonthlyReportWindow(Frame &frame)
    : ScheduleReportWindow(frame, {Form::ReportMonth, "Monthly Report", "ReportMonthConfig",
                                   "Configure Monthly Report", monthKeys})
    , m_month(datePicker("monthdate"))
{
    m_month->setDisplayFormat("MMMM/yyyy");
    m_month->setDate(session().gdt_CurrentDate);
    on(m_month, &QDateEdit::dateChanged, [this] { refresh(); });
    arrange({captioned("Month", m_month), filters()});
}

std::optional<Document> MonthlyReportWindow::build()
{
    return monthlyReport(context(), reportFont(), m_month->date(), filter());
}

} // namespace ombrivel
