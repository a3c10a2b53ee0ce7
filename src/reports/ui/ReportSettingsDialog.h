#pragma once

#include "reports/ReportSettings.h"
#include "widgets/Dialog.h"

#include <QTimer>

#include <vector>

class QComboBox;

namespace ombrivel {

class ChildWindow;
class DayColumnsBox;

/// The settings of a weekly or monthly report, with a control for each of its `keys`. The report behind it
/// follows each change at once. Cancel takes everything back except the number of days and their width.
class ReportSettingsDialog : public Dialog
{
public:
    ReportSettingsDialog(Frame &frame, const QString &name, const QString &caption, const ReportKeys &keys,
                         ChildWindow &report);

protected:
    void unload() override;

private:
    QWidget *makeSwitches();
    QLayout *makeSpacing();
    QComboBox *makeFormatList(const QString &name, const FormatChoices &choices, QString Options::*option);

    void FontButton_Click();
    void OKButton_Click();
    void restoreSettings();
    void rebuild();

    const ReportKeys &m_keys;
    ChildWindow &m_report;
    const Options m_optionsAtOpening;
    const ReportFont m_fontAtOpening;
    std::vector<ReportKeys::Switch> m_switches;
    DayColumnsBox *m_days; ///< Null for a report without day columns.
    QTimer m_sliderRest;
};

} // namespace ombrivel
