#include "schedule/ui/InfoPanel.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "platform/DateFormat.h"
#include "schedule/DayFigures.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int detailIndent = 8;
constexpr int lineSpacing = 2;

QLabel *detail(const QString &name)
{
    QLabel *made = label(name);
    made->setIndent(detailIndent);
    // A long type of leave must not widen the list above.
    made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return made;
}

QLayout *lines(std::initializer_list<Item> labels)
{
    QLayout *made = column(labels);
    made->setSpacing(lineSpacing);
    return made;
}

QString dayText(QDate day)
{
    return formatDate(day, u"ddd mmm dd");
}

} // namespace

InfoPanel::InfoPanel(Context &context)
    : m_context(context)
    , m_day(heading("TodayLabel"))
    , m_dayHours(detail("NumHoursTodayLabel"))
    , m_dayEntries(detail("NumShiftsLabel"))
    , m_leave(detail("LeaveLabel"))
    , m_week(heading("WeekofLabel"))
    , m_weekHours(detail("TotalHoursLabel"))
    , m_hoursRequested(detail("HoursRequestedLabel"))
{
    setFrameShape(StyledPanel);
    setLayout(column(
        {lines({m_day, m_dayHours, m_dayEntries, m_leave}), lines({m_week, m_weekHours, m_hoursRequested})}));
}

void InfoPanel::UpdateDailyFlexEmpInfo(qint64 personid)
{
    const QDate day = m_context.session.gdt_CurrentDate;
    const DateRange week = m_context.weekOf(day);
    m_day->setText(dayText(day));
    m_week->setText("Wk of " + dayText(week.first) + " - " + dayText(week.last));

    const Workload load = readWorkload(m_context, personid, day);
    m_dayHours->setText("Hours scheduled: " + (load.dayMinutes > 0 ? formatHours(load.dayMinutes) : "0"));
    m_dayEntries->setText("Number of shifts: " + QString::number(load.dayEntries));
    m_weekHours->setText("Total hours this week: " + formatHours(load.weekMinutes));
    if (personid == unassignedId) {
        m_leave->setText("Leave: N/A");
        m_hoursRequested->setText("Hours requested: N/A");
        return;
    }
    m_leave->setText(load.leaveType.isEmpty() ? "Leave: None scheduled" : "Leave:  Out, " + load.leaveType);
    m_hoursRequested->setText("Hours requested: "
                              + (load.hoursRequested ? formatDecimal(*load.hoursRequested) : QString()));
}

} // namespace ombrivel
