#include "support/Account.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace ombrivel {
namespace {

using testing::HasSubstr;

/// The program as a user would start it from a terminal with no graphical session.
TEST(NoDisplayTest, SaysThatItNeedsADisplayAndEndsWithStatusOne)
{
    const Account account;
    // Empty for whichever platform Qt chooses.
    for (const char *platform : {"", "xcb"}) {
        SCOPED_TRACE(platform);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        if (*platform)
            environment.insert("QT_QPA_PLATFORM", platform);

        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(OMBRIVEL_PROGRAM, {});
        ASSERT_TRUE(program.waitForFinished(30'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_THAT(program.readAllStandardError().toStdString(),
                    HasSubstr("Ombrivel needs a graphical display"));
        EXPECT_FALSE(QFileInfo::exists(account.dataFolder()));
    }
}

} // namespace
} // namespace ombrivel
