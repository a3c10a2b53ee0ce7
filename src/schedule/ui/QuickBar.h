#pragma once

#include "schedule/AddEntry.h"
#include "widgets/FrameClient.h"

#include <QWidget>

#include <optional>

class QComboBox;

namespace ombrivel {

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
    /// Refills the three lists, keeping what they show. The times become the shift's again.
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

    QComboBox *m_shift;
    TimeEntry *m_start;
    TimeEntry *m_end;
    QComboBox *m_position;
    QComboBox *m_section;
    /// What the boxes were filled with, so that each names its item by key.
    std::optional<ItemChoices> m_shifts;
    std::optional<ItemChoices> m_positions;
    std::optional<ItemChoices> m_sections;
};

} // namespace ombrivel
