#pragma once

#include "employees/EmployeeLists.h"
#include "widgets/Dialog.h"

class QComboBox;
class QDateEdit;

namespace ombrivel {

class RangeCalendar;

/// `employeeleaveedit`, and `employeeleaveedittemp` for staged lists: adds a run of days of one type of
/// leave.
class LeaveDialog : public Dialog
{
public:
    LeaveDialog(Frame &frame, const EmployeeLists &lists);

protected:
    bool load() override;

private:
    void showInBoxes(DateRange days);
    void showDays(DateRange days);
    /// Each pulls the other end along as far as the longest range requires.
    void startOn(QDate first);
    void endOn(QDate last);
    void add();

    EmployeeLists m_lists;
    int m_mostDays;
    QComboBox *m_type;
    RangeCalendar *m_calendar;
    QDateEdit *m_start;
    QDateEdit *m_end;
};

} // namespace ombrivel
