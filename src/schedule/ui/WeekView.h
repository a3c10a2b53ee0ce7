#pragma once

#include "schedule/WeekOverview.h"
#include "widgets/ChildWindow.h"

class QCheckBox;
class QComboBox;

namespace ombrivel {

class ItemBox;
class WeekGrid;

/// The week of the current day, read-only. It shows the data of its last build and follows no change by
/// itself.
class WeekView : public ChildWindow
{
public:
    /// Builds the weekly report by employee afresh for the current day, and sends it out.
    using PrintWeeklyReport = std::function<void(const PrintTarget &)>;

    WeekView(Frame &frame, PrintWeeklyReport printReport);

    bool load() override;
    /// Prints the weekly report, not the grid.
    void print(const PrintTarget &target) override;

private:
    /// Reads the active employees unless `staff` holds those that this refresh has just read.
    void BuildWeekGrid(std::optional<std::span<const Person>> staff = std::nullopt);
    /// Empty when the employee box holds a text that is none of its items. The shift chosen goes by the
    /// name that it has now.
    std::optional<WeekFilter> filter();
    void reportFailedBuild();

    PrintWeeklyReport m_printReport;
    QComboBox *m_employee;
    ItemBox *m_shift;
    QCheckBox *m_showHours;
    WeekGrid *m_grid;
};

} // namespace ombrivel
