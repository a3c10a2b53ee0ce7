#pragma once

#include "core/Context.h"
#include "support/Account.h"
#include "support/DialogScripts.h"
#include "support/ScriptedDesktop.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ChildWindow.h"

#include <gmock/gmock.h>

#include <optional>

namespace ombrivel {

class MainWindow;

/// The whole program in an account that has never run it, worked with the keys and the pointer of the
/// X server. The clock stands at ten in the morning of Monday, March 9, 2026.
class ProgramTest : public testing::Test
{
protected:
    ProgramTest();
    ~ProgramTest() override;

    /// Starts the program as from its icon. False when it ended on the way.
    bool launch();
    /// Chooses File, Exit and lets the program end; what it keeps in memory is gone after that.
    void exitProgram();

    MainWindow &window() { return *m_window; }
    Context &context() { return *m_context; }
    /// The open child window of that kind; its absence ends the test.
    ChildWindow *child(Form form);
    /// Chooses a menu item or toolbar button with the pointer.
    void choose(const QString &command);
    /// The same for one that opens a child window, which it waits for.
    ChildWindow *open(const QString &command, Form form);
    /// Announces a dialog, which `script` works while it is on the screen and is to close by its
    /// gestures.
    void expectDialog(const QString &name, const std::function<void(QDialog *)> &script);
    /// The same for a dialog that `trigger` brings up, and waits until it is done.
    void inDialog(const QString &name, const std::function<void()> &trigger,
                  const std::function<void(QDialog *)> &script);

    /// Each row of a query of the data file as its fields joined by "|".
    QStringList rows(const QString &sql);

    Account account;
    ScriptedPrompter prompter;
    ScriptedDesktop desktop;
    DialogScripts dialogs;

private:
    std::optional<Context> m_context;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace ombrivel
