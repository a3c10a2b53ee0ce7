#include "schedule/ui/DateBar.h"

#include "platform/DateFormat.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QToolButton>

#include <algorithm>

namespace ombrivel {

using namespace layouts;

namespace {

/// Not a calendar year, so that the weekday stays the same.
constexpr int daysPerYearStep = 52 * daysPerWeek;
constexpr int controlSpacing = 2;
constexpr int spareCharacters = 3;

QString pickerFormat(const Options &options)
{
    if (options.tooldateformat == ToolDateFormat::Custom)
        return options.tooldatecustomformat;
    return options.tooldateformat == ToolDateFormat::ShortDate ? shortDatePickerFormat()
                                                               : longDatePickerFormat();
}

} // namespace

DateBar::DateBar(Frame &frame)
    : FrameClient(frame)
    , m_picker(datePicker("tooldate"))
{
    setObjectName("Picture2");
    setLayout(withoutMargins(row({
        stepButton("SSCommand4", "<Yr", -daysPerYearStep),
        stepButton("SSCommand2", "<Mo", 0, -1),
        stepButton("SSCommand3", "<Wk", -daysPerWeek),
        stepButton("SSCommand1", "<Day", -1),
        m_picker,
        stepButton("dayPlus", "Day>", 1),
        stepButton("weekplus", "Wk>", daysPerWeek),
        stepButton("monthplus", "Mo>", 0, 1),
        stepButton("yearplus", "Yr>", daysPerYearStep),
        stretch,
    })));
    layout()->setSpacing(controlSpacing);

    m_picker->setAlignment(Qt::AlignCenter);
    m_picker->setAccessibleName("Day shown");
    m_picker->setContextMenuPolicy(Qt::CustomContextMenu);
    on(m_picker, &QDateEdit::dateChanged, [&frame](QDate day) { frame.datechange(day); });
    on(m_picker, &QWidget::customContextMenuRequested, [this, &frame](const QPoint &position) {
        frame.showPopUp("mnudaterightclick", m_picker->mapToGlobal(position));
    });
}

void DateBar::showCurrentDay()
{
    const QSignalBlocker quiet(m_picker);
    m_picker->setDate(session().gdt_CurrentDate);
}

QDate DateBar::nearestShown(QDate day) const
{
    return std::clamp(day, m_picker->minimumDate(), m_picker->maximumDate());
}

void DateBar::applyFormat()
{
    const QSignalBlocker quiet(m_picker);
    m_picker->setDisplayFormat(pickerFormat(options()));
    // Qt measures its first and last day only, and other days have longer names.
    m_picker->setMinimumWidth(m_picker->sizeHint().width()
                              + spareCharacters * fontMetrics().averageCharWidth());
}

QToolButton *DateBar::stepButton(const QString &name, const QString &caption, int days, int months)
{
    auto *made = named<QToolButton>(name);
    made->setText(caption);
    made->setAutoRaise(true);
    on(made, &QToolButton::clicked, [this, days, months] { step(days, months); });
    return made;
}

void DateBar::step(int days, int months)
{
    const QDate day = session().gdt_CurrentDate.addMonths(months).addDays(days);
    frame().datechange(nearestShown(day));
}

} // namespace ombrivel
