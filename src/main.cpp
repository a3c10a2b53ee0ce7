#include "core/Context.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/SystemDesktop.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxPrompter.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

/// While the application connects to its display. Qt aborts when no platform plug-in can open one; the
/// program says why instead and ends with the status of a start that failed.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + '\n'), stderr);
        return;
    }
    std::fputs(
        "ombrivel: Ombrivel needs a graphical display, and none could be opened. Start it on a desktop, "
        "or set DISPLAY or WAYLAND_DISPLAY to the display to use.\n",
        stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace ombrivel;

    const QtMessageHandler qtMessages = qInstallMessageHandler(endWithoutDisplay);
    const QApplication application(argc, argv);
    qInstallMessageHandler(qtMessages);
    QApplication::setApplicationName(gs_AppTitle);
    QApplication::setDesktopFileName("ombrivel");
    QApplication::setWindowIcon(icon("ombrivel"));
    // The splash and the password prompt close while no other window is open yet.
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(userLocale());

    MessageBoxPrompter prompter;
    SystemDesktop desktop;
    Context context(prompter);
    MainWindow window(context, desktop);
    QObject::connect(&window, &MainWindow::ended, [] { QCoreApplication::exit(EXIT_SUCCESS); });

    return window.start() ? QApplication::exec() : EXIT_FAILURE;
}
