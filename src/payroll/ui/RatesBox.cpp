#include "payroll/ui/RatesBox.h"

#include "widgets/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>

namespace ombrivel {

RatesBox::RatesBox(const QString &baseCaption, QWidget *parent)
    : QGroupBox("Rates", parent)
    , m_employee(named<QRadioButton>("primaryonlyoption", "Employee rates"))
    , m_base(named<QRadioButton>("baseoption", baseCaption))
    , m_qualifications(named<QCheckBox>("QualRateCheck", "Use qualification rate if entered."))
{
    setObjectName("Frame3");
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_employee, 0, 0);
    grid->addWidget(m_base, 1, 0);
    grid->addWidget(m_qualifications, 0, 1);
    grid->setColumnStretch(1, 1);

    m_employee->setChecked(true);
    connect(m_base, &QRadioButton::toggled, this, [this](bool chosen) {
        m_qualifications->setEnabled(!chosen);
        if (chosen)
            m_qualifications->setChecked(false);
    });
}

Rates RatesBox::rates() const
{
    if (m_base->isChecked())
        return Rates::Base;
    return m_qualifications->isChecked() ? Rates::Qualification : Rates::Employee;
}

void RatesBox::restore(bool baseRates, bool qualifications)
{
    (baseRates ? m_base : m_employee)->setChecked(true);
    m_qualifications->setChecked(qualifications);
}

void RatesBox::keep(QString &ratesOption, bool &qualificationsOption) const
{
    ratesOption = m_base->isChecked() ? "Base" : "Employee";
    qualificationsOption = m_qualifications->isChecked();
}

void RatesBox::forbidBaseRates()
{
    m_employee->setChecked(true);
    m_base->setEnabled(false);
}

} // namespace ombrivel
