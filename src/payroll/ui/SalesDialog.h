#pragma once

#include "payroll/DailySales.h"
#include "widgets/Dialog.h"

#include <array>

class QDateEdit;
class QLabel;

namespace ombrivel {

class AmountBox;

/// Takes the daily sales of the open schedule, a week at a time. OK and a change of week offer to save; when
/// saving fails, the figures stay in their boxes.
class SalesDialog : public Dialog
{
public:
    /// It opens on the week that holds `day`.
    SalesDialog(Frame &frame, QDate day);

protected:
    bool load() override;

private:
    QLayout *makeDays();
    void noteEdit();
    void changeWeek();
    void LoadWeekSales();
    /// False when the user wanted the figures saved and they were not.
    bool offerToSave();
    bool SaveWeekSales();

    QDateEdit *m_weekOf;
    std::array<QLabel *, daysPerWeek> m_days{};
    std::array<AmountBox *, daysPerWeek> m_sales{};
    bool lb_SalesChanged = false;
    QDate ldt_SalesWeekDate; ///< A day of the week to which the edited figures belong.
};

} // namespace ombrivel
