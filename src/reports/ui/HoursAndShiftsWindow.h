#pragma once

#include "widgets/ChildWindow.h"

class QComboBox;
class QLabel;

namespace ombrivel {

class ListView;
class PeriodBox;

/// Lists each employee's hours and number of entries over a day, a week or a range of dates.
class HoursAndShiftsWindow : public ChildWindow
{
public:
    explicit HoursAndShiftsWindow(Frame &frame);

    bool load() override;
    void refresh() override { CalcHoursShifts(); }
    void print(const PrintTarget &target) override;
    void preview() override;

private:
    void LoadEmployeeCombo();
    void CalcHoursShifts();
    void fillList(DateRange days);
    void sortByHeading(int section);

    QComboBox *m_employees;
    PeriodBox *m_period;
    QLabel *m_heading;
    ListView *m_list;
    bool lb_DateMessageShown = false;
    int li_SortColumn =
        1; ///< As `ListView` counts. It outlasts a refresh, which brings back the order by name.
};

} // namespace ombrivel
