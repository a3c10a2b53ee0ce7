#pragma once

#include "payroll/Costing.h"
#include "payroll/ui/PayrollListWindow.h"

class QComboBox;

namespace ombrivel {

/// A list of hours, shifts and wages by name with the total wages below it, and a choice of one employee.
class WagesWindow : public PayrollListWindow
{
public:
    void refresh() override { refreshbutton_Click(); }

protected:
    /// How the hours of a line without shifts are written: "0.00" or "0".
    enum class IdleHours { Formatted, Plain };

    WagesWindow(Frame &frame, Form form, const QString &caption);

    /// The constructor of a window ends with this. `choices` holds `personCombo`.
    void arrangeWithTotal(QLayout *choices, const QString &previewCaption = "Print Preview");

    QComboBox *personCombo() const { return m_person; }
    /// Lists them after "All", which is chosen. The user is told when there are none.
    void offerEmployees(const std::vector<Person> &employees,
                        const std::function<QString(const Person &)> &nameOf);
    qint64 chosenEmployee() const;

    /// Without lines there is no total row either, and the total is zero.
    void showWages(const LaborLines &lines, IdleHours idle = IdleHours::Formatted);

private:
    QComboBox *m_person;
    QLabel *m_total;
};

} // namespace ombrivel
