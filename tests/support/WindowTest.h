#pragma once

#include "support/DataTest.h"
#include "support/DialogScripts.h"
#include "support/Input.h"
#include "support/ScriptedDesktop.h"
#include "widgets/ChildWindow.h"

namespace ombrivel {

class MainWindow;

/// The whole program on the data of `DataTest`, offscreen. A test adds its rows, calls `start`, and then
/// works menus and controls as a user would. Rights given before `start` apply as if the user had logged in.
class WindowTest : public DataTest
{
protected:
    WindowTest();
    ~WindowTest() override;

    /// Runs the real start-up, as a later run: no welcome, and "Main" is open. False when the program ended.
    bool start();
    /// Exits by the menu and starts again, with nothing left in memory.
    void restart();

    Frame &frame();
    MainWindow &mainWindow() { return *m_window; }
    QWidget *window();
    /// The open child window; its absence ends the test.
    ChildWindow *child(Form form);

    /// Chooses a menu item or toolbar button, which has to be enabled.
    void trigger(const QString &command);
    /// The same for an item that opens a child window, which is returned.
    ChildWindow *open(const QString &command);
    bool isEnabled(const QString &command);
    /// Saves the active window by Save to PDF into a file of that name in the account, and returns its path.
    QString savedPdf(const QString &fileName = "window.pdf");

    ScriptedDesktop desktop;
    DialogScripts dialogs;

private:
    std::unique_ptr<MainWindow> m_window;
};

} // namespace ombrivel
