#pragma once

#include "payroll/Costing.h"

#include <QGroupBox>

class QCheckBox;
class QRadioButton;

namespace ombrivel {

/// The choice between the employees' rates, with or without those of their qualifications, and base rates.
/// Choosing base rates clears the qualification box and disables it.
class RatesBox : public QGroupBox
{
public:
    explicit RatesBox(const QString &baseCaption, QWidget *parent = nullptr);

    Rates rates() const;

    /// Shows a kept choice. The qualification box shows its own even while base rates disable it.
    void restore(bool baseRates, bool qualifications);
    /// Writes the choice into a window's two options.
    void keep(QString &ratesOption, bool &qualificationsOption) const;

    /// Chooses the employees' rates, and offers no others.
    void forbidBaseRates();

private:
    QRadioButton *m_employee;
    QRadioButton *m_base;
    QCheckBox *m_qualifications;
};

} // namespace ombrivel
