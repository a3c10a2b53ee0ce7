#include "tools/ui/AutoSchedOptions.h"

#include "tools/SchedulerOptions.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QCheckBox>
#include <QStyle>

namespace ombrivel {

namespace {

constexpr int textWidthInCharacters = 64;

struct Choice
{
    bool Options::*option;
    const char *name;
    const char *caption;
    const char *explanation;
};

constexpr Choice choices[] = {
    {&Options::gb_AutoEnforceWeeklyHrs, "AutoEnforceWeeklyHrs", "Enforce Employee Weekly Hours",
     "Auto Sched will balance the schedule using the value of the employees Hours per Week. To use this "
     "option you must enter a value for Hours per Week for each employee."},
    {&Options::gb_AutoDesiredShiftsFirst, "AutoDesiredShiftsFirst", "Fill Desired Shifts First",
     "Priority will be given to employees requesting particular shifts"},
    {&Options::gb_AutoAllowDblShifts, "AutoAllowDblShifts", "Allow Double Shifts",
     "Leave unchecked to eliminate double shifting."},
    {&Options::gb_RestrictOvertime, "RestrictOvertime", "Restrict Overtime",
     "Auto Schedule always attempts to minimize overtime by spreading out the load as evenly as possible "
     "amongst all employees. Restrict Overtime will limit the amount of overtime to no more than one shift."},
    {&Options::gb_NoOvertime, "NoOvertime", "No Overtime", "No overtime will be scheduled at all"},
};

QFrame *separatingLine()
{
    auto *line = new QFrame;
    line->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);
    return line;
}

/// A text that lines up under the caption of a check box.
QLabel *explanationUnder(QCheckBox *box, const QString &text)
{
    QLabel *made = paragraph({}, text);
    const QStyle *style = box->style();
    made->setContentsMargins(style->pixelMetric(QStyle::PM_IndicatorWidth)
                                 + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
                             0, 0, 0);
    made->setMinimumWidth(textWidthInCharacters * made->fontMetrics().averageCharWidth());
    box->setAccessibleDescription(text);
    return made;
}

} // namespace

AutoSchedOptions::AutoSchedOptions(Frame &frame)
    : Dialog(frame, formName(Form::AutoSchedOptions), "Automatic Scheduler Options")
{
    using namespace layouts;

    QFont bold;
    bold.setBold(true);
    auto *list = new QVBoxLayout;
    for (const Choice &choice : choices) {
        if (!m_boxes.empty())
            list->addWidget(separatingLine());
        auto *box = named<QCheckBox>(choice.name, choice.caption);
        box->setFont(bold);
        list->addWidget(box);
        list->addWidget(explanationUnder(box, choice.explanation));
        m_boxes.emplace_back(box, choice.option);
    }

    setLayout(column({group("Frame1", "Auto Options", list), stretch,
                      row({stretch, defaultButton("OKButton", "OK", [this] { OKButton_Click(); }),
                           cancelButton("CancelButton")})}));
}

bool AutoSchedOptions::load()
{
    for (const auto &[box, option] : m_boxes)
        box->setChecked(options().*option);
    return true;
}

void AutoSchedOptions::OKButton_Click()
{
    Options chosen = options();
    for (const auto &[box, option] : m_boxes)
        chosen.*option = box->isChecked();
    if (setSchedulerOptions(context(), chosen))
        accept();
}

} // namespace ombrivel
