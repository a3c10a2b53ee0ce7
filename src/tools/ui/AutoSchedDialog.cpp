#include "tools/ui/AutoSchedDialog.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>

namespace ombrivel {

namespace {

/// Painting the bar for every entry would take longer than placing them.
constexpr int millisecondsPerProgressStep = 30;

struct Variant
{
    Form form;
    const char *caption;
    const char *rangeCaption;
    const char *buttonName;
    const char *buttonCaption;
    QString Options::*rangeOption;
};

const Variant &variantOf(AutoRun::Kind kind)
{
    static constexpr Variant fill{
        Form::AutoSched, "Automatic Scheduler",        "Fill entries for Day or Week", "OKButton",
        "Auto Add",      &Options::gs_AutoFillDayWeek,
    };
    static constexpr Variant rebuild{
        Form::AutoRebuildSched, "Auto Rebuild Schedule", "Rebuild Schedule for day or week",
        "AutoRedoButton",       "Rebuild Schedule",      &Options::gs_AutoRebuildDayWeek,
    };
    return kind == AutoRun::Kind::Fill ? fill : rebuild;
}

} // namespace

AutoSchedDialog::AutoSchedDialog(Frame &frame, AutoRun::Kind kind)
    : Dialog(frame, formName(variantOf(kind).form), variantOf(kind).caption)
    , m_run{kind, {}}
    , m_dayOption(named<QRadioButton>("DayOption", "Day"))
    , m_dayLabel(label("DayOptionLabel"))
    , m_weekOption(named<QRadioButton>("WeekOption", "Week"))
    , m_weekLabel(label("WeekOptionLabel"))
    , m_progress(named<QProgressBar>("AutoPBar"))
{
    using namespace layouts;
    const Variant &variant = variantOf(kind);

    auto *ranges = new QFormLayout;
    ranges->setHorizontalSpacing(fontMetrics().height());
    ranges->addRow(m_dayOption, m_dayLabel);
    ranges->addRow(m_weekOption, m_weekLabel);
    m_rangeBox = group("Frame2", variant.rangeCaption, ranges);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(fontMetrics().height() / 2); // At full height it looks like an empty text box.
    m_progress->setValue(0);
    m_runButton = defaultButton(variant.buttonName, variant.buttonCaption, [this] { runScheduler(); });
    m_closeButton = cancelButton("CloseButton", "Close");

    setLayout(column({m_rangeBox, m_progress, stretch, row({stretch, m_runButton, m_closeButton})}));
    keepPosition();
    on(m_dayOption, &QRadioButton::toggled, [this] { chooseRange(); });
}

bool AutoSchedDialog::load()
{
    // Its choice of day or week is an option of the run from the first click.
    if (!context().require(Right::Schedule))
        return false;
    const QDate day = session().gdt_CurrentDate;
    m_dayLabel->setText(describeDays(DateRange::oneDay(day)));
    m_weekLabel->setText(describeDays(context().weekOf(day)));
    (options().*variantOf(m_run.kind).rangeOption == "Day" ? m_dayOption : m_weekOption)->setChecked(true);
    chooseRange();
    return true;
}

void AutoSchedDialog::chooseRange()
{
    const bool oneDay = m_dayOption->isChecked();
    const QDate day = session().gdt_CurrentDate;
    options().*variantOf(m_run.kind).rangeOption = oneDay ? "Day" : "Week";
    m_run.days = oneDay ? DateRange::oneDay(day) : context().weekOf(day);
    m_dayLabel->setEnabled(oneDay);
    m_weekLabel->setEnabled(!oneDay);
}

void AutoSchedDialog::runScheduler()
{
    if (!mayRun(context(), m_run))
        return;
    setRunning(true);
    const auto ended = qScopeGuard([this] { setRunning(false); });

    AutoResult result;
    {
        const ScopedCursor busy;
        result = RunAutoSchedule(context(), m_run, std::bind_front(&AutoSchedDialog::showProgress, this));
        if (result.foundOpenEntries())
            m_progress->setValue(m_progress->maximum());
        // The entries are stored: the summary is due even if a window fails to read them.
        frame().attempt([&] { refreshWindows(result); });
    }
    showSummary(context(), m_run, result);
    if (m_run.kind == AutoRun::Kind::Fill)
        accept();
}

void AutoSchedDialog::setRunning(bool running)
{
    m_running = running;
    m_rangeBox->setEnabled(!running);
    m_runButton->setEnabled(!running);
    m_closeButton->setEnabled(!running);
    m_progress->setValue(0);
    m_sinceProgressShown.start();
    if (!running)
        m_runButton->setFocus();
}

void AutoSchedDialog::showProgress(qint64 index, qint64 count)
{
    if (!m_sinceProgressShown.hasExpired(millisecondsPerProgressStep))
        return;
    m_progress->setMaximum(int(count));
    m_progress->setValue(int(index));
    m_progress->repaint();
    m_sinceProgressShown.start();
}

void AutoSchedDialog::refreshWindows(AutoResult result)
{
    const bool rebuilt = m_run.kind == AutoRun::Kind::Rebuild;
    if (rebuilt || result.filled > 0)
        frame().refreshAfterEntriesChanged();
    else if (result.foundOpenEntries())
        frame().announce(Change::Employees);
    if (rebuilt && !frame().IsFormLoaded(Form::dailyflexgrid))
        frame().showChild(Form::dailyflexgrid);
}

} // namespace ombrivel
