#include "admin/ui/PreferencesDialog.h"

#include "admin/ui/FolderDialogs.h"
#include "admin/ui/FormatCombo.h"
#include "platform/NumberFormat.h"
#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace ombrivel {

using namespace layouts;

namespace {

constexpr double leastFactor = 1;
constexpr int numberBoxCharacters = 10;

/// The 6 of the main keyboard only: the key pad counts as a modifier.
bool isControlSixReleased(const QEvent *event)
{
    if (event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->keyCombination() == (Qt::ControlModifier | Qt::Key_6) && !key->isAutoRepeat();
}

/// A box's own menu and a look at another window do not end the editing.
bool endsEditing(const QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

PreferencesDialog::PreferencesDialog(Frame &frame)
    : Dialog(frame, "Preferences", "Preferences")
    , m_weekStart(named<QComboBox>("weekdaycombo"))
    , m_dateFormat(named<QComboBox>("dateformatcombo"))
    , m_timeFormat(named<QComboBox>("TimeFormatCombo"))
    , m_nameFormat(named<QComboBox>("NameFormatCombo"))
    , m_cycleLength(digitsBox("defaultschedlength"))
    , m_threshold(digitsBox("overtimethreshold"))
    , m_factor(decimalBox("OverTimeFactor"))
    , m_primaryPosition(
          named<QRadioButton>("PositionPrimaryOption", "Always use employee's primary position"))
    , m_barPosition(named<QRadioButton>("PositionDropdownOption", "Use position on Schedule Toolbar"))
{
    for (QLineEdit *box : {m_cycleLength, m_threshold, m_factor})
        box->setFixedWidth(numberBoxCharacters * fontMetrics().averageCharWidth());

    QPushButton *ok = button("OKButton", "OK", [this] { save(); });
    setLayout(column({
        row({weekAndReportSettings(), schedulingSettings()}),
        row({stretch, ok, cancelButton("CancelButton")}),
    }));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();

    // A text box keeps the release of a key to itself.
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

QLayout *PreferencesDialog::weekAndReportSettings()
{
    return column({
        group("weekFrame", "Day work week begins", column({m_weekStart})),
        group("formatsFrame", "Date Time and Name Formats  Used in Reports",
              form({{"Date Format", m_dateFormat},
                    {"Time Format", m_timeFormat},
                    {"Name Format", m_nameFormat}})),
        group("unfilledFrame", "Unfilled Schedule Entries",
              column({addSwitch("UnassignedCheck", "Show **Unassigned** entries on schedule reports",
                                &Options::gb_ReportUnassigned)})),
        group("defaultFrame", "Default Schedule ",
              column(
                  {row({captioned("Length of Default Schedule", m_cycleLength), label({}, "days."), stretch}),
                   label({}, "Set this to the length of your schedule cycle, usually 7 days.")})),
    });
}

QLayout *PreferencesDialog::schedulingSettings()
{
    return column({
        group("overtimeFrame", "Overtime Settings",
              form({{"Overtime Threshold", m_threshold}, {"Overtime Factor", m_factor}})),
        group("positionFrame", "Setting Position on New Schedule Entries",
              column({m_primaryPosition, m_barPosition})),
        group("alertsFrame", "Alerts",
              column({
                  addSwitch("AlertShiftOver12Hours", "Alert for shifts over 12 hours",
                            &Options::gb_AlertShiftOver12Hours),
                  addSwitch("AlertDoubleShifts", "Alert for double shifts", &Options::gb_AlertDoubleShifts),
                  addSwitch("OvertimeAlert", "Alert for Overtime", &Options::gb_AlertForOvertime),
                  addSwitch("CheckAllScheduleFiles", "Check conflicts across all schedule files",
                            &Options::gb_CheckConflictAllSchedules),
              })),
        group("laborFrame", "Labor Hours and Costs",
              column({
                  addSwitch("ShowLaborCostsOnDaily", "Show labor costs on Daily Schedule",
                            &Options::gb_ShowLaborCostsOnDailyForm),
                  addSwitch("ShowTotalHours", "Show total hours on Daily Schedule",
                            &Options::gb_ShowTotalHoursOnDailyForm),
              })),
    });
}

QCheckBox *PreferencesDialog::addSwitch(const QString &name, const QString &caption, bool Options::*option)
{
    return m_switches.emplace_back(Switch{named<QCheckBox>(name, caption), option}).box;
}

bool PreferencesDialog::load()
{
    const Options &current = options();
    const Options defaults;
    for (const auto &[box, option] : m_switches)
        box->setChecked(current.*option);
    (current.gb_DailyUseQuickBarPosition ? m_barPosition : m_primaryPosition)->setChecked(true);

    setFactor(current.gd_OvertimeFactor);
    if (factor() == 0)
        m_factor->setText(formatDecimal(defaults.gd_OvertimeFactor));
    m_threshold->setText(QString::number(current.gi_OvertimeThreshold));
    m_cycleLength->setText(
        QString::number((current.gi_defaultschedlength == 0 ? defaults : current).gi_defaultschedlength));

    m_weekStart->addItems(weekStartChoices());
    m_weekStart->setCurrentIndex(weekStartChoiceOf(current.gs_WeekStartDay));
    fillFormatCombo(m_dateFormat, dateFormatChoices(current, context().today()));
    fillFormatCombo(m_timeFormat, timeFormatChoices(current));
    fillFormatCombo(m_nameFormat, nameFormatChoices(current));
    return true;
}

bool PreferencesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (isControlSixReleased(event)) {
        frame().attempt([this] { changeDataFolder(); });
        return true;
    }
    if (watched == m_factor && endsEditing(event))
        OverTimeFactor_LostFocus();
    return Dialog::eventFilter(watched, event);
}

double PreferencesDialog::factor() const
{
    return parseDecimal(m_factor->text()).value_or(0);
}

void PreferencesDialog::setFactor(double factor)
{
    m_factor->setText(formatNumber(Fraction::fromDouble(factor), u"0.00"));
}

void PreferencesDialog::OverTimeFactor_LostFocus()
{
    setFactor(factor() == 0 ? leastFactor : factor());
}

EditedPreferences PreferencesDialog::edited() const
{
    Options chosen = options();
    for (const auto &[box, option] : m_switches)
        chosen.*option = box->isChecked();
    chosen.gb_DailyUseQuickBarPosition = m_barPosition->isChecked();
    chosen.gd_OvertimeFactor = factor();
    // The day as stored stays, in its language, until the user chooses another.
    if (m_weekStart->currentIndex() >= 0
        && m_weekStart->currentIndex() != weekStartChoiceOf(chosen.gs_WeekStartDay))
        chosen.gs_WeekStartDay = m_weekStart->currentText();
    chosen.gs_ReportDateFormat = chosenFormat(m_dateFormat);
    chosen.gs_ReportTimeFormat = chosenFormat(m_timeFormat, chosen.gs_ReportTimeFormat);
    chosen.gs_ReportNameFormat = chosenFormat(m_nameFormat);
    return {chosen, m_threshold->text(), m_cycleLength->text()};
}

void PreferencesDialog::save()
{
    setFactor(std::max(factor(), leastFactor));
    if (!savePreferences(context(), edited()))
        return;
    accept();
    frame().announce(Change::DailyFigures);
    frame().mnurefresh_Click();
}

void PreferencesDialog::changeDataFolder()
{
    // The program has ended with that dialog.
    if (ChangeDataFolderDialog(frame()).run())
        reject();
}

} // namespace ombrivel
