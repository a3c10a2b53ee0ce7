// The tests of this folder run the program on a virtual X server of their own and work its real pointer.

#include "support/Account.h"

#include <QApplication>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>

namespace {

struct XServer
{
    pid_t pid = -1;
    QByteArray display; ///< Empty when the server did not start.
};

/// Starts Xvfb on a display that nobody uses, which it names once it takes connections.
XServer startXServer()
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // The server goes with the tests, also when they crash or are killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(channel[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        const std::string descriptor = std::to_string(channel[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1600x1000x24", "-nolisten",
               "tcp", static_cast<char *>(nullptr));
        _exit(EXIT_FAILURE);
    }
    close(channel[1]);
    QByteArray number;
    char digit = 0;
    while (pid > 0 && read(channel[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(channel[0]);
    return {pid, number.isEmpty() ? QByteArray() : ':' + number};
}

void stop(const XServer &server)
{
    if (server.pid > 0) {
        kill(server.pid, SIGTERM);
        waitpid(server.pid, nullptr, 0);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const XServer server = startXServer();
    if (server.display.isEmpty()) {
        std::cerr << "Xvfb did not start.\n";
        stop(server);
        return EXIT_FAILURE;
    }
    int result = EXIT_FAILURE;
    {
        const ombrivel::Account account; // Tests without a fixture stay out of the real one too.
        qputenv("DISPLAY", server.display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("LC_ALL", "C.UTF-8");
        const QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        result = RUN_ALL_TESTS();
    }
    stop(server);
    return result;
}
