#pragma once

#include "setup/StaffingLevels.h"
#include "widgets/ChildWindow.h"

class QProgressBar;
class QTabBar;

namespace ombrivel {

class ItemBox;
class LevelsGrid;

/// `staffing`: how many employees the open schedule needs on each weekday, by shift and position.
class StaffingWindow : public ChildWindow
{
public:
    explicit StaffingWindow(Frame &frame);

    bool load() override;
    void activated() override;
    void deactivated() override;
    void unload() override;
    void react(Change change) override;

protected:
    bool event(QEvent *event) override;

private:
    /// Stores a pending number, empties the grid and turns to the chosen weekday of the open schedule.
    void turnToChosenDay();
    /// Shows every pair.
    void newloadgrid();
    /// Shows the rows that are stored.
    void upstaffinggrid();
    void refresh_staffinggrid();

    bool store(const Level &level);
    void getLevelsFromSchedule();
    void showProgress(int done, int total);
    void storeAndClose();

    /// The shift and position that the window is narrowed to.
    PairFilter filter() const;

    ItemBox *m_shift;
    ItemBox *m_position;
    QTabBar *m_tabs;
    LevelsGrid *m_grid;
    QProgressBar *m_progress;
    StaffingDay
        m_shown; ///< What the grid's numbers belong to, also when another schedule has been opened since.
};

} // namespace ombrivel
