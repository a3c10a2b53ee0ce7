#include "support/Account.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const ombrivel::Account account; // Tests without a fixture stay out of the real one too.
    ombrivel::useOffscreenDesktop(account);

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
