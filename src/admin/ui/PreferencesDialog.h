#pragma once

#include "admin/Preferences.h"
#include "widgets/Dialog.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLayout;
class QLineEdit;
class QRadioButton;

namespace ombrivel {

/// The working rules and report formats of the whole program. Ctrl+6 leads on to the data folder.
class PreferencesDialog : public Dialog
{
public:
    explicit PreferencesDialog(Frame &frame);

protected:
    bool load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Switch
    {
        QCheckBox *box;
        bool Options::*option;
    };

    QLayout *weekAndReportSettings();
    QLayout *schedulingSettings();
    QCheckBox *addSwitch(const QString &name, const QString &caption, bool Options::*option);

    double factor() const;
    void setFactor(double factor);
    void OverTimeFactor_LostFocus();
    EditedPreferences edited() const;
    void save();
    void changeDataFolder();

    QComboBox *m_weekStart;
    QComboBox *m_dateFormat;
    QComboBox *m_timeFormat;
    QComboBox *m_nameFormat;
    QLineEdit *m_cycleLength;
    QLineEdit *m_threshold;
    QLineEdit *m_factor;
    QRadioButton *m_primaryPosition;
    QRadioButton *m_barPosition;
    std::vector<Switch> m_switches;
};

} // namespace ombrivel
