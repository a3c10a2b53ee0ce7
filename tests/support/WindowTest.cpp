#include "support/WindowTest.h"

#include "core/OptionTable.h"
#include "mainwindow/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>

namespace ombrivel {

WindowTest::WindowTest()
{
    context.settings.SaveSetting("NumRun", "5");
    context.settings.SaveSetting("datalocation", account.dataFolder());
    SetOption(db, "nrun", "5");
    SetOption(db, "gs_versionnumber", "2.0.0");
}

WindowTest::~WindowTest() = default;

bool WindowTest::start()
{
    m_window.reset();
    m_window = std::make_unique<MainWindow>(context, desktop);
    if (!m_window->start())
        return false;
    activate(m_window.get());
    return true;
}

void WindowTest::restart()
{
    if (!m_window->hasEnded())
        trigger("mnuFExit");
    ASSERT_TRUE(m_window->hasEnded());
    m_window.reset();
    session = {};
    options = {};
    context.rights = {};
    ASSERT_TRUE(start());
}

Frame &WindowTest::frame()
{
    return *m_window;
}

QWidget *WindowTest::window()
{
    return m_window.get();
}

ChildWindow *WindowTest::child(Form form)
{
    if (!m_window->IsFormLoaded(form))
        throw std::logic_error("This window is not open: " + formName(form).toStdString());
    return m_window->child(form);
}

void WindowTest::trigger(const QString &command)
{
    auto *action = find<QAction>(window(), command);
    ASSERT_TRUE(action->isEnabled() && action->isVisible()) << command << " cannot be chosen";
    action->trigger();
    // The dialogs that the command showed took the keyboard with them.
    if (!m_window->hasEnded() && !QApplication::activeModalWidget())
        activate(window());
}

QString WindowTest::savedPdf(const QString &fileName)
{
    QString path = account.path(fileName);
    QFile::remove(path);
    desktop.paths = {path};
    trigger("mnuSaveToPDF");
    return path;
}

ChildWindow *WindowTest::open(const QString &command)
{
    trigger(command);
    return m_window->activeChild();
}

bool WindowTest::isEnabled(const QString &command)
{
    return find<QAction>(window(), command)->isEnabled();
}

} // namespace ombrivel
