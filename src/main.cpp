#include "core/Context.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/SystemDesktop.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxPrompter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    using namespace ombrivel;

    const QApplication application(argc, argv);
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
