#pragma once

#include "schedule/AddEntry.h"
#include "widgets/FrameClient.h"

#include <QWidget>

#include <optional>

namespace ombrivel {

class ItemBox;
class TimeEntry;

/// The strip of the main window that holds the shift, times, position and section of the next entries.
class QuickBar : public QWidget, private FrameClient
{
    Q_OBJECT

public:
    explicit QuickBar(Frame &frame);

    /// Restores the shift and the times of the last exit.
    void LoadQuickBar();
    /// Restores the position and the section.
    void setupquickbar();
    /// Refills the three lists, keeping the items that they hold under their names of now; where one has
    /// gone, the same name if the list has it, else the first. The times become the shift's again.
    void refreshcombo();
    void save();

    const TimeEntry &startTime() const { return *m_start; }
    const TimeEntry &endTime() const { return *m_end; }

    /// A time is invalid while its boxes hold none.
    QuickEntry values() const;
    /// Whether both times are valid. Says what is wrong when they are not.
    [[nodiscard]] bool checkTimes();

signals:
    /// The user has changed a time, or chosen a shift.
    void QuickBarChanged();

private:
    void shiftCombo_click();
    /// False when no shift is chosen, or the chosen one is gone.
    bool takeTimesFromShift();
    void setDefaultTimes();
    bool restoreTime(TimeEntry &entry, const QString &setting);

    ItemBox *m_shift;
    TimeEntry *m_start;
    TimeEntry *m_end;
    ItemBox *m_position;
    ItemBox *m_section;
};

} // namespace ombrivel
