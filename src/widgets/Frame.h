#pragma once

#include "widgets/Form.h"

#include <QDate>

#include <functional>

class QPoint;
class QWidget;

namespace ombrivel {

class ChildWindow;
class Desktop;
struct Context;

/// News that the frame passes to its bars and to every open child window.
enum class Change {
    Day,            ///< The current day is another one; see `Frame::datechange`.
    DailyContents,  ///< The daily window is to reload everything; see `Frame::updailyflexform`.
    OpenSchedule,   ///< A schedule was opened, created, renamed or deleted: the staffing views follow.
    Employees,      ///< The daily window is to reload its employee list.
    WorkplaceLists, ///< Positions, shifts or sections may be others: the quick-entry bar refills its lists.
    DailyFigures,   ///< The preferences for the daily window's cost and hours labels may be others.
};

/// The main window, as every other window sees it. Through it a window reaches those of other folders.
class Frame
{
public:
    virtual ~Frame() = default;

    virtual Context &context() = 0;
    virtual Desktop &desktop() = 0;
    virtual QWidget *widget() = 0;

    /// How a command's edge treats the open schedule.
    enum class Edge {
        LooksUp, ///< Finds its name of now first; when it has been deleted, says so and runs nothing.
        Follows, ///< The same, but after saying so runs the command as with no schedule open.
        AsIs,    ///< Runs the command whatever became of it.
    };

    /// The edge of a command: runs it and catches whatever it throws, so that nothing passes through Qt.
    /// Returns whether the command ran to its end. The outermost one finds the open schedule's name first,
    /// so that what the command reads is under the name that it has now on every computer.
    bool attempt(const std::function<void()> &command, Edge edge = Edge::LooksUp);

    /// Opens the child window unless it is open, and brings it forward. Null when it refused to load.
    virtual ChildWindow *showChild(Form form) = 0;
    /// Shows the dialog until it is closed; true when it was accepted.
    virtual bool showModal(Form form) = 0;
    /// Null when that window is not open.
    virtual ChildWindow *child(Form form) const = 0;
    virtual ChildWindow *activeChild() const = 0;
    bool IsFormLoaded(Form form) const { return child(form) != nullptr; }

    /// Refreshes the active child window.
    virtual void mnurefresh_Click() = 0;
    /// The same after entries were replaced, when a daily window behind it must not keep the old ones either.
    void refreshAfterEntriesChanged();
    /// Makes `day` the current day.
    virtual void datechange(QDate day) = 0;
    /// Captions the frame by the open schedule and reloads the daily window, if that is open.
    virtual void updailyflexform() = 0;
    virtual void announce(Change change) = 0;

    /// Says whether the state allows a menu item. One whose right is missing stays disabled all the same.
    virtual void setCommandEnabled(const QString &name, bool enabled) = 0;
    /// Runs a menu item's command, its test of the right included, whether or not the item is enabled.
    virtual void runCommand(const QString &name) = 0;
    virtual void showPopUp(const QString &menuName, const QPoint &globalPosition) = 0;

    /// Ends the program without saving anything. A command does so by throwing `ProgramEnd`.
    virtual void endProgram() = 0;

protected:
    /// Called after every `attempt`, for the menu items that follow the context.
    virtual void commandEnded() = 0;
    /// Whether an `attempt` is still running, such as the command that opened a dialog.
    bool runsCommand() const { return m_runningCommands > 0; }

private:
    int m_runningCommands = 0;
};

} // namespace ombrivel
