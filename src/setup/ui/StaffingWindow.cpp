#include "setup/ui/StaffingWindow.h"

#include "setup/ui/LevelsGrid.h"
#include "widgets/Controls.h"
#include "widgets/ItemBox.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

#include <QComboBox>
#include <QEvent>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabBar>

namespace ombrivel {

namespace {

constexpr QSize startingSize(520, 460);

} // namespace

StaffingWindow::StaffingWindow(Frame &frame)
    : ChildWindow(frame, Form::staffing, "Staffing Levels")
    , m_shift(new ItemBox("shiftCombo", ItemKind::Shift, ItemBox::Lead::All))
    , m_position(new ItemBox("PositionCombo", ItemKind::Position, ItemBox::Lead::All))
    , m_tabs(named<QTabBar>("SSTab1"))
    , m_grid(named<LevelsGrid>("Grid1", [this](const Level &level) { return store(level); }))
    , m_progress(named<QProgressBar>("StaffPbar"))
{
    using namespace layouts;

    for (const char *weekday : {"&Sun", "&Mon", "&Tue", "&Wed", "T&hu", "&Fri", "S&at"})
        m_tabs->addTab(weekday);
    m_tabs->setDrawBase(false);
    m_progress->hide();

    // One grid serves all tabs, since choosing a tab reads its numbers anew.
    QVBoxLayout *days = column({m_tabs, grow(m_grid)});
    days->setSpacing(0);
    setLayout(
        column({row({captioned("Select Shift", m_shift), stretch, captioned("Select Position", m_position)}),
                grow(days),
                row({button("Command5", "Get Levels from Schedule", [this] { getLevelsFromSchedule(); }),
                     m_progress, stretch, button("Command4", "Close", [this] { storeAndClose(); })})}));
    resize(startingSize);
    setClosesOnEscape();

    on(m_tabs, &QTabBar::currentChanged, [this] {
        newloadgrid();
        m_grid->setFocus();
    });
    for (ItemBox *combo : {m_shift, m_position})
        on(combo, &QComboBox::activated, [this] { newloadgrid(); });
}

bool StaffingWindow::load()
{
    m_shift->fill(db());
    m_position->fill(db());
    newloadgrid();
    return true;
}

void StaffingWindow::activated()
{
    m_grid->setFocus();
}

void StaffingWindow::deactivated()
{
    // A window that is closing is loaded no longer, and only its Close button stores.
    if (frame().IsFormLoaded(form()))
        m_grid->storePending();
}

void StaffingWindow::unload()
{
    m_grid->dropPending();
}

void StaffingWindow::react(Change change)
{
    if (change == Change::OpenSchedule)
        refresh_staffinggrid();
}

bool StaffingWindow::event(QEvent *event)
{
    // The dialog that has taken the focus may be about to rename, copy or delete the schedule.
    if (event->type() == QEvent::WindowDeactivate && !session().gb_Quitting)
        m_grid->storePending();
    return ChildWindow::event(event);
}

void StaffingWindow::turnToChosenDay()
{
    m_grid->storePending();
    m_grid->setLevels({});
    m_shown = {session().openSchedule().value_or(KnownSchedule{}), m_tabs->currentIndex() + 1};
}

void StaffingWindow::newloadgrid()
{
    turnToChosenDay();
    setWindowTitle("Staffing Levels - " + m_shown.schedule.name);
    m_grid->setLevels(readLevels(db(), m_shown, filter()));
}

void StaffingWindow::upstaffinggrid()
{
    m_grid->setLevels(readStoredLevels(db(), m_shown, filter()));
}

void StaffingWindow::refresh_staffinggrid()
{
    turnToChosenDay();
    setWindowTitle("Staffing levels - " + m_shown.schedule.name);
    // Not for the unnamed levels that the program turns to because another computer deleted the schedule.
    if (!session().gb_ScheduleVanished)
        frame().attempt([this] { addmissingstaffing(context(), m_shown); });
    upstaffinggrid();
}

bool StaffingWindow::store(const Level &level)
{
    // The schedule of the number has been found deleted, and the user has been told: it has nowhere to go.
    if (session().gb_ScheduleVanished && m_shown.schedule.id != session().openScheduleKey())
        return false;
    bool stored = false;
    frame().attempt([&] { stored = savestaffingrow(context(), m_shown, level); });
    return stored;
}

void StaffingWindow::getLevelsFromSchedule()
{
    const ScopedCursor busy;
    const auto hideProgress = qScopeGuard([this] { m_progress->hide(); });
    if (gatherLevels(context(), [this](int done, int total) { showProgress(done, total); })) {
        m_grid->dropPending();
        newloadgrid();
    }
}

void StaffingWindow::showProgress(int done, int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_progress->show();
    m_progress->repaint();
}

void StaffingWindow::storeAndClose()
{
    m_grid->storePending();
    closeWindow();
}

PairFilter StaffingWindow::filter() const
{
    return {m_shift->chosen(), m_position->chosen()};
}

} // namespace ombrivel
