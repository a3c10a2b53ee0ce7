#include "tools/ui/FirstUseDialog.h"

#include "tools/FirstUse.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

#include <QCheckBox>

namespace ombrivel {

namespace {

constexpr int pictureSize = 56;
constexpr int textWidthInCharacters = 62;

struct Explanation
{
    Form form;
    QString caption;
    QStringList paragraphs;
};

const Explanation &explanationOf(AutoRun::Kind kind)
{
    static const Explanation fill{
        Form::FirstAutoAddMsg,
        "Automatic Scheduler",
        {"Automatic Scheduler places employees on the schedule according to your selected criteria. Select "
         "Automatic Options from the Schedule Menu to set up the Automatic Scheduling rules.",
         "Automatic Scheduler works by finding a suitable employee for a schedule entry that is unfilled. ",
         "To create an unfilled schedule entry, drag and drop the **Unassigned** employee onto the schedule. "
         "The position must be filled in for each **Unassigned** schedule entry.",
         "Employees are checked for conflicts before being placed on the schedule for a particular "
         "position."}};
    static const Explanation rebuild{
        Form::FirstAutoRebuildMsg,
        "Auto Rebuild Schedule",
        {"Auto Rebuild reassigns employees to the scheduled entries based on position, employee availability "
         "and the Automatic Scheduling Options you have selected.",
         " Auto Rebuild works the same as Automatic Scheduler with one important exception. Auto Rebuild "
         "first "
         "removes employees from the schedule setting the Schedule Entries, for the selected day or week, to "
         "**Unassigned** . It then examines each schedule entry and fills in available employees balancing "
         "work loads and minimizing overtime. ",
         "You can select Auto Rebuild to operate in the current day or week. The position must be filled in "
         "for each schedule entry."}};
    return kind == AutoRun::Kind::Fill ? fill : rebuild;
}

} // namespace

FirstUseDialog::FirstUseDialog(Frame &frame, AutoRun::Kind kind)
    : Dialog(frame, formName(explanationOf(kind).form), explanationOf(kind).caption)
    , m_kind(kind)
    , m_doNotShowAgain(named<QCheckBox>("DoNotShowAgain", "Do not show this message again"))
{
    using namespace layouts;

    QLabel *picture = label("Image1");
    picture->setPixmap(icon("auto").pixmap(pictureSize));
    picture->setAlignment(Qt::AlignTop);
    picture->setContentsMargins(0, 0, fontMetrics().height() / 2, 0);

    QLabel *text = paragraph("Explanation", explanationOf(kind).paragraphs.join("\n\n"));
    text->setMinimumWidth(textWidthInCharacters * fontMetrics().averageCharWidth());
    text->setContentsMargins(0, 0, 0, fontMetrics().height());
    text->setAlignment(Qt::AlignTop);

    QPushButton *ok = defaultButton("OKButton", "OK", [this] { OKButton_Click(); });
    setLayout(column({grow(row({picture, grow(text)})), row({m_doNotShowAgain, stretch, ok})}));
}

bool FirstUseDialog::load()
{
    return wantsExplanation(context().settings, m_kind);
}

void FirstUseDialog::OKButton_Click()
{
    if (m_doNotShowAgain->isChecked())
        declineExplanation(context().settings, m_kind);
    accept();
}

} // namespace ombrivel
