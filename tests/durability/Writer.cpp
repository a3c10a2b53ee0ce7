// Runs one bulk command on a data folder, as the program would, so that a test can kill it part-way.
//
//   durability-writer COMMAND DATA-FOLDER [RESTORE-FOLDER]
//
//   durability-writer add-slots DATA-FOLDER LANE COUNT
//
// Prints "ready" just before the command starts and "done MICROSECONDS" when it has ended. Adding slots
// waits for a line on its input after "ready", then prints "added KEY" for each entry reported stored; at
// the end every message shown is printed as "told TEXT".

#include "durability/SampleShop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void printMessages(const ombrivel::AgreeingPrompter &prompter)
{
    for (const QString &text : prompter.shown)
        std::printf("told %s\n", qPrintable(QString(text).replace('\n', ' ')));
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace ombrivel;

    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: durability-writer COMMAND DATA-FOLDER [RESTORE-FOLDER]\n", stderr);
        return 2;
    }
    AgreeingPrompter prompter;
    try {
        Context context(prompter);
        startOn(context, arguments[2]);
        QElapsedTimer timer;
        if (arguments[1] == "add-slots") {
            std::puts("ready");
            std::fflush(stdout);
            std::string go;
            std::getline(std::cin, go);
            timer.start();
            addOpenSlots(context, arguments.value(3).toInt(), arguments.value(4).toInt(), [](qint64 schedid) {
                std::printf("added %lld\n", static_cast<long long>(schedid));
                std::fflush(stdout);
            });
        } else {
            const BulkCommand &command = bulkCommand(arguments[1]);
            std::puts("ready");
            std::fflush(stdout);
            timer.start();
            command.run(context, arguments.value(3));
        }
        std::printf("done %lld\n", static_cast<long long>(timer.nsecsElapsed() / 1000));
        printMessages(prompter);
        std::fflush(stdout);
    } catch (const std::exception &failure) {
        printMessages(prompter);
        std::fprintf(stderr, "failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
