#include "tools/ui/CopyNew.h"

#include "core/Workplace.h"
#include "schedulefiles/NamedSchedules.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"
#include "widgets/RangeCalendar.h"

#include <QCheckBox>
#include <QRadioButton>

namespace ombrivel {

namespace {

using Mode = CopyRequest::Mode;

constexpr int longestRange = 28;
constexpr int pictureSize = 32;

} // namespace

CopyNew::CopyNew(Frame &frame)
    : Dialog(frame, formName(Form::CopyNew), "Copy Schedule")
    , m_from{nameCombo("fromschedulecombo"), named<RangeCalendar>("FromDate", context().today()),
             label("FromSelectLabel")}
    , m_to{nameCombo("toschedulecombo"), named<RangeCalendar>("ToDate", context().today()),
           label("ToSelectLabel")}
    , m_dayOption(named<QRadioButton>("dayoption", "Day"))
    , m_weekOption(named<QRadioButton>("weekoption", "Week"))
    , m_checkConflicts(named<QCheckBox>("CheckforConflicts", "Check for Conflicts"))
{
    using namespace layouts;

    auto *rangeOption = named<QRadioButton>("RangeOption", "Range (28 day max)");
    m_dayOption->setChecked(true);
    QLabel *picture = label("Picture1");
    picture->setPixmap(icon("copy-to").pixmap(pictureSize));

    setLayout(column({
        group("Frame1", "Choose Single Day or Entire Week",
              row({grow(m_dayOption), grow(m_weekOption), grow(rangeOption)})),
        grow(row({grow(m_from.layOut(heading("Label6", "Copy From Schedule"))), picture,
                  grow(m_to.layOut(heading("Label7", "Copy to Schedule")))})),
        row({m_checkConflicts, stretch, button("Command1", "Copy", [this] { copy(); }),
             cancelButton("Command2", "Close")}),
    }));
    keepPosition();

    for (QRadioButton *option : {m_dayOption, m_weekOption, rangeOption}) {
        on(option, &QRadioButton::toggled, [this](bool chosen) {
            if (chosen)
                reshapeSelections();
        });
    }
    for (const Side *side : {&m_from, &m_to})
        on(side->calendar, &RangeCalendar::selectionEdited, [side] { side->showCount(); });
    on(m_checkConflicts, &QCheckBox::toggled,
       [this](bool ticked) { options().gb_CheckConflictsDuringCopy = ticked; });
}

bool CopyNew::load()
{
    // Its check box is an option of the run from the first click.
    if (!context().require(Right::Schedule))
        return false;
    const QDate day = session().gdt_CurrentDate;
    // The lists keep the schedules' keys, so that a copy reaches the schedule chosen after another computer
    // has renamed it, and none that has taken its name since.
    const std::vector<NamedSchedule> schedules = readNamedSchedules(db());
    QStringList names;
    for (const NamedSchedule &schedule : schedules)
        names += schedule.name;
    for (const Side &side : {m_from, m_to}) {
        side.calendar->setFirstDayOfWeek(weekdayNumber(context().weekOf(day).first));
        side.calendar->setDate(day);
        FillComboSqlPlain(side.schedule, names, session().openScheduleName());
        for (int index = 0; index < side.schedule->count() && size_t(index) < schedules.size(); ++index)
            side.schedule->setItemData(index, schedules[size_t(index)].id);
    }
    m_checkConflicts->setChecked(options().gb_CheckConflictsDuringCopy);
    return true;
}

Mode CopyNew::mode() const
{
    if (m_dayOption->isChecked())
        return Mode::Day;
    return m_weekOption->isChecked() ? Mode::Week : Mode::Range;
}

void CopyNew::reshapeSelections()
{
    for (const Side &side : {m_from, m_to}) {
        if (mode() == Mode::Week) {
            side.calendar->selectWholeWeeks();
            side.count->setText("7 days selected");
        } else {
            side.calendar->selectUpTo(mode() == Mode::Day ? 1 : longestRange);
        }
    }
    if (mode() == Mode::Day)
        m_from.showCount();
}

void CopyNew::copy()
{
    copySchedule(context(), {mode(), m_from.chosen(), m_to.chosen()}, [this](DateRange written) {
        // The copy is stored: "Copy completed" is due even if a window fails to read it.
        if (written.contains(session().gdt_CurrentDate))
            frame().attempt([this] { frame().refreshAfterEntriesChanged(); });
    });
}

QLayout *CopyNew::Side::layOut(QLabel *title) const
{
    title->setBuddy(schedule);
    count->setAlignment(Qt::AlignCenter);
    return layouts::column({title, schedule, layouts::grow(calendar), count});
}

void CopyNew::Side::showCount() const
{
    const qint64 days = calendar->selection().dayCount();
    count->setText(QString::number(days) + (days <= 1 ? " day selected." : " days selected."));
}

CopySide CopyNew::Side::chosen() const
{
    const int index = schedule->currentIndex();
    const bool listed = index >= 0 && schedule->itemText(index) == schedule->currentText();
    return {schedule->currentText(), calendar->date(), calendar->selection(),
            listed ? schedule->itemData(index).toLongLong() : 0};
}

} // namespace ombrivel
