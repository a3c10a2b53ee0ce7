#pragma once

#include "widgets/ChildWindow.h"

#include <optional>

class QComboBox;
class QDateEdit;

namespace ombrivel {

class RowGrid;

/// Finds one employee's schedule entries between two dates, in one schedule or in all.
class EntrySearchWindow : public ChildWindow
{
public:
    explicit EntrySearchWindow(Frame &frame);

    bool load() override;
    void refresh() override { upschedgrid(); }
    void print(const PrintTarget &target) override;
    void preview() override;

private:
    void fillSchedules();
    void uppersonlistbox();
    void clearschedgrid();
    void upschedgrid();

    DateRange chosenDays() const;
    std::optional<QString> chosenSchedule() const;
    QString title() const;

    QComboBox *m_employee;
    QDateEdit *m_start;
    QDateEdit *m_end;
    QComboBox *m_schedule;
    RowGrid *m_grid;
    std::optional<DateRange> m_searchedDays; ///< Those of the result that is shown.
};

} // namespace ombrivel
