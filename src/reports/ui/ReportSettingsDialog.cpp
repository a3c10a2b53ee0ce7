#include "reports/ui/ReportSettingsDialog.h"

#include "admin/ui/FormatCombo.h"
#include "platform/ui/Desktop.h"
#include "printing/ui/Typesetter.h"
#include "reports/ui/DayColumnsBox.h"
#include "widgets/ChildWindow.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <chrono>

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int mostPadding = 200;
constexpr int paddingStep = 10;
constexpr int paddingPerTick = 50;
/// Wide enough that each tick of the spacing scale can be told from the next.
constexpr int sliderCharacters = 22;
/// The report is rebuilt once the slider has rested for so long.
constexpr std::chrono::milliseconds sliderRest(200);

} // namespace

ReportSettingsDialog::ReportSettingsDialog(Frame &frame, const QString &name, const QString &caption,
                                           const ReportKeys &keys, ChildWindow &report)
    : Dialog(frame, name, caption)
    , m_keys(keys)
    , m_report(report)
    , m_optionsAtOpening(options())
    , m_fontAtOpening(report.reportFont())
    , m_days(keys.hasDayColumns ? new DayColumnsBox(frame) : nullptr)
{
    keepPosition();
    QVBoxLayout *appearance =
        column({grow(group("formatFrame", "Format",
                           form({
                               {"Time Format", makeFormatList("TimeFormatCombo", reportTimeFormats(options()),
                                                              &Options::gs_ReportTimeFormat)},
                               {"Name Format", makeFormatList("NameFormatCombo", nameFormatChoices(options()),
                                                              &Options::gs_ReportNameFormat)},
                               {"Line Spacing", makeSpacing()},
                               {"", button("FontButton", "Select Font...", [this] { FontButton_Click(); })},
                           })))});
    if (m_days)
        appearance->insertWidget(0, m_days);

    QPushButton *ok = button("OKButton", "OK", [this] { OKButton_Click(); });
    setLayout(
        column({row({makeSwitches(), grow(appearance)}), row({stretch, ok, cancelButton("CancelButton")})}));
    ok->setDefault(true);

    m_sliderRest.setSingleShot(true);
    m_sliderRest.setInterval(sliderRest);
    on(&m_sliderRest, &QTimer::timeout, [this] { rebuild(); });
}

void ReportSettingsDialog::unload()
{
    if (result() == Rejected)
        restoreSettings();
    rebuild();
}

QWidget *ReportSettingsDialog::makeSwitches()
{
    QVBoxLayout *boxes = column({});
    const auto add = [&](const QString &name, const QString &caption, ReportKeys::Switch key) {
        if (!key)
            return;
        auto *box = named<QCheckBox>(name, caption);
        box->setChecked(options().*key);
        on(box, &QCheckBox::toggled, [this, key](bool ticked) {
            options().*key = ticked;
            rebuild();
        });
        boxes->addWidget(box);
        m_switches.push_back(key);
    };
    add("TimeCheck", "Show Time", m_keys.time);
    add("PositionCheck", "Show Position", m_keys.position);
    add("ShiftCheck", "Show Shift", m_keys.shift);
    add("SectionCheck", "Show Section", m_keys.section);
    add("SingleLineCheck", "Single Line", m_keys.singleLine);
    add("TotalHoursCheck", "Show Total Hours", m_keys.totalHours);
    add("AllEmployeesCheck", "Show All Employees", m_keys.allEmployees);
    add("SchedOnlyCheck", "Scheduled Shifts Only", m_keys.scheduledShiftsOnly);
    add("UnassignedCheck", "Show Unassigned Entries", &Options::gb_ReportUnassigned);
    boxes->addStretch();
    return group("contentFrame", "Content", boxes);
}

QLayout *ReportSettingsDialog::makeSpacing()
{
    auto *slider = named<QSlider>("Slider1", Qt::Horizontal);
    slider->setRange(0, mostPadding);
    slider->setSingleStep(paddingStep);
    slider->setPageStep(paddingPerTick);
    slider->setTickInterval(paddingPerTick);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setMinimumWidth(sliderCharacters * fontMetrics().averageCharWidth());
    slider->setValue(options().*m_keys.padding);
    on(slider, &QSlider::valueChanged, [this](int padding) {
        options().*m_keys.padding = padding;
        m_sliderRest.start();
    });
    return column({slider, row({label("lessLabel", "Less"), stretch, label("moreLabel", "More")})});
}

QComboBox *ReportSettingsDialog::makeFormatList(const QString &name, const FormatChoices &choices,
                                                QString Options::*option)
{
    auto *list = named<QComboBox>(name);
    fillFormatCombo(list, choices);
    on(list, &QComboBox::currentIndexChanged, [this, list, option] {
        options().*option = chosenFormat(list);
        rebuild();
    });
    return list;
}

void ReportSettingsDialog::FontButton_Click()
{
    if (const std::optional<QFont> font = desktop().chooseFont(toFont(m_report.reportFont()))) {
        m_report.setReportFont(toReportFont(*font));
        rebuild();
    }
}

void ReportSettingsDialog::OKButton_Click()
{
    if (!m_days || m_days->apply())
        accept();
}

void ReportSettingsDialog::restoreSettings()
{
    for (const ReportKeys::Switch key : m_switches)
        options().*key = m_optionsAtOpening.*key;
    options().*m_keys.padding = m_optionsAtOpening.*m_keys.padding;
    options().gs_ReportTimeFormat = m_optionsAtOpening.gs_ReportTimeFormat;
    options().gs_ReportNameFormat = m_optionsAtOpening.gs_ReportNameFormat;
    m_report.setReportFont(m_fontAtOpening);
}

void ReportSettingsDialog::rebuild()
{
    m_sliderRest.stop();
    m_report.refresh();
}

} // namespace ombrivel
