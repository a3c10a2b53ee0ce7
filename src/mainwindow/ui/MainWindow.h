#pragma once

#include "core/Context.h"
#include "mainwindow/ui/CommandSet.h"
#include "widgets/ChildWindow.h"
#include "widgets/Frame.h"

#include <QMainWindow>

namespace ombrivel {

class ChildArea;
class DateBar;
class QuickBar;
class SeatFile;

/// The window `Ombrivel`: menus and bars around the area in which the child windows live.
class MainWindow : public QMainWindow, public Frame
{
    Q_OBJECT

public:
    MainWindow(Context &context, Desktop &desktop);
    ~MainWindow() override;

    /// Runs the start-up. False when the program has ended on the way.
    bool start();
    bool hasEnded() const { return m_ended; }

    ChildArea &childArea() const { return *m_childArea; }
    CommandSet &commands() { return m_commands; }
    DateBar &dateBar() const { return *m_dateBar; }
    QuickBar &quickBar() const { return *m_quickBar; }

    /// Fills the bars and applies the rights, once the data file is open and the options are loaded.
    void loadBars();
    void saveBars();
    void toggleToolbar();
    void toggleQuickBar();

    Context &context() override { return m_context; }
    Desktop &desktop() override { return m_desktop; }
    QWidget *widget() override { return this; }
    ChildWindow *showChild(Form form) override;
    bool showModal(Form form) override;
    ChildWindow *child(Form form) const override;
    ChildWindow *activeChild() const override;
    void mnurefresh_Click() override;
    void datechange(QDate day) override;
    void updailyflexform() override;
    void announce(Change change) override;
    void setCommandEnabled(const QString &name, bool enabled) override;
    void runCommand(const QString &name) override;
    void showPopUp(const QString &menuName, const QPoint &globalPosition) override;
    void endProgram() override;

signals:
    /// The program is over, whether by the user's wish or by force.
    void ended();

protected:
    void commandEnded() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolBar *addBar(const QString &name);
    /// Puts the date bar beside the buttons while the frame is wide enough for both, and on a line of its own
    /// when it is not.
    void keepDateBarWhole();
    void showScheduleName();
    void showOpenScheduleNews();
    void MenuSetupFormActivation();
    void MenuSetupFormDeactivation();
    void offerReportCommands(ChildWindow::Abilities abilities);
    void listWindows();

    Context &m_context;
    Desktop &m_desktop;
    CommandSet m_commands;
    ChildArea *m_childArea;
    QToolBar *m_toolbar = nullptr;
    QToolBar *m_dateBarRow = nullptr;
    QToolBar *m_quickBarRow = nullptr;
    DateBar *m_dateBar;
    QuickBar *m_quickBar;
    std::unique_ptr<SeatFile> m_soleCopy;
    bool m_showingVanishedSchedule = false; ///< Its windows are learning that it has gone.
    bool m_ended = false;
};

} // namespace ombrivel
