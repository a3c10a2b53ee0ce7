// Run by the build: writes the empty data file from which the program makes new ones.

#include "core/DataFile.h"
#include "core/Schema.h"
#include "platform/Files.h"
#include "platform/SqlConnection.h"

#include <QFile>

#include <iostream>

int main(int argc, char *argv[])
{
    using namespace ombrivel;

    if (argc != 2) {
        std::cerr << "usage: make-template FILE\n";
        return EXIT_FAILURE;
    }
    try {
        const QString path = QFile::decodeName(argv[1]);
        writeFileSafely(path, [](QIODevice &) {});
        SqlConnection file(path, defaultDatabasePassword());
        createSchema(file);
        return EXIT_SUCCESS;
    } catch (const std::exception &failure) {
        std::cerr << "make-template: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
