#include "Bench.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    using namespace ombrivel;

    // A screen that nobody sees, and folders that are not the user's.
    const QTemporaryDir home;
    QFile screens(home.filePath("screens.json"));
    if (!screens.open(QIODevice::WriteOnly))
        return EXIT_FAILURE;
    screens.write(R"({"screens": [{"name": "desk", "width": 1600, "height": 1000, "logicalDpi": 96}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_LOGGING_RULES", "default.warning=false");

    const QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    const QStringList wanted = QCoreApplication::arguments().mid(1);
    Bench bench;
    bool anyRan = false;
    for (const BenchGroup *group : BenchGroup::all()) {
        if (wanted.isEmpty() || wanted.contains(group->name)) {
            group->run(bench);
            anyRan = true;
        }
    }
    return anyRan && bench.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
