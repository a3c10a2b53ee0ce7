#pragma once

#include "widgets/ChildWindow.h"
#include "widgets/TimeEntry.h"

#include <optional>

class QComboBox;
class QDateEdit;

namespace ombrivel {

class ItemBox;
class ListView;

/// Tells of every active employee whether they could work a chosen span of a day.
class ReportAvailable : public ChildWindow
{
public:
    /// The time boxes open on the given texts, which need not make times.
    ReportAvailable(Frame &frame, const TimeEntry::Texts &start, const TimeEntry::Texts &end);

    bool load() override;
    void refresh() override { BuildAvailableList(); }
    void print(const PrintTarget &target) override;
    void preview() override;

private:
    void shiftCombo_Click();
    void BuildAvailableList();
    /// Nothing when the user has been told what is wrong, or has taken the times back.
    std::optional<TimeSpan> ValidateTimeBoxes();
    QString printTitle() const;

    QDateEdit *m_date;
    ItemBox *m_shift;
    QComboBox *m_position;
    TimeEntry *m_start;
    TimeEntry *m_end;
    ListView *m_list;
    QDate m_listedDay; ///< The day that the rows are about, whatever the date box shows by now.
};

} // namespace ombrivel
