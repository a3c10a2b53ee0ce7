#include "core/Version.h"
#include "core/Workplace.h"
#include "mainwindow/ui/ArtworkDialogs.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

namespace ombrivel {
namespace {

using ArtworkTest = WindowTest;

TEST(VersionLine, PadsMinorAndRevisionToTwoDigits)
{
    EXPECT_EQ(versionLine({3, 1, 7}), "Version: 3.01.07");
    EXPECT_EQ(versionLine({2, 12, 123}), "Version: 2.12.123");
}

TEST_F(ArtworkTest, TheSplashClosesByItself)
{
    dialogs.expect("testsplash", [](QDialog *splash) {
        EXPECT_EQ(textOf(splash, "Label1"), versionLine(programVersion()));
        EXPECT_TRUE(QTest::qWaitFor([splash] { return !splash->isVisible(); }, 20'000));
    });
    EXPECT_TRUE(start());
}

TEST_F(ArtworkTest, TheAboutBoxCountsRunsAndUsersAndClosesOnAClick)
{
    ASSERT_TRUE(start());
    Colleague colleague(context);
    positionTitles(colleague.context.db); // The first read opens the file.
    dialogs.expect("testabout", [](QDialog *about) {
        EXPECT_EQ(textOf(about, "Label1"), versionLine(programVersion()) + "    Run: 6    Cnt: 2");
        QTest::mouseClick(find(about, "Label1"), Qt::LeftButton);
    });
    trigger("mnuabout");
}

TEST_F(ArtworkTest, EveryToolbarButtonHasAPictureThatCanBeDrawn)
{
    ASSERT_TRUE(start());
    for (const QAction *action : find<QToolBar>(window(), "Toolbar1")->actions()) {
        if (!action->text().isEmpty()) {
            EXPECT_FALSE(action->icon().pixmap(24).isNull()) << action->text();
        }
    }
}

} // namespace
} // namespace ombrivel
