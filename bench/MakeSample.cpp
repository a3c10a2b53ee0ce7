// Makes a data file of a small restaurant around today, for trying the program and for screenshots.

#include "SampleData.h"
#include "core/DataFile.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char *argv[])
{
    using namespace ombrivel;

    const QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::arguments().value(1);
    if (folder.isEmpty() || QDir(folder).exists(dataFileName)) {
        std::cerr << "usage: make-sample FOLDER, where FOLDER holds no data file yet\n";
        return EXIT_FAILURE;
    }
    try {
        const DateRange week = weekOf(QDate::currentDate(), "Sunday");
        makeSampleFile(folder, {24, 5, week.widened(182), week.widened(28)});
        return EXIT_SUCCESS;
    } catch (const std::exception &failure) {
        std::cerr << "make-sample: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
