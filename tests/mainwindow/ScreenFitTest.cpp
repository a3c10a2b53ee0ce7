#include "core/OptionTable.h"
#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/WindowTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <iostream>

namespace ombrivel {
namespace {

/// The options rows of the placements that an earlier run stored, one "name=value" a line.
constexpr const char *keptPlacements = "OMBRIVEL_KEPT_PLACEMENTS";
constexpr const char *keptMark = "kept ";
constexpr const char *frameMark = "frame ";
constexpr const char *dailyMark = "daily ";

/// What follows the mark on a line of the output.
QString printed(const QString &output, const char *mark)
{
    for (const QString &line : output.split('\n')) {
        if (line.startsWith(mark))
            return line.mid(int(strlen(mark)));
    }
    return {};
}

void expectWithinItsScreen(const QWidget &window)
{
    const QRect room = window.screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window.frameGeometry()))
        << window.objectName().toStdString() << " takes " << window.frameGeometry().width() << 'x'
        << window.frameGeometry().height() << " of a screen of " << room.width() << 'x' << room.height();
}

class ScreenFitTest : public WindowTest
{
};

/// Runs on the screen of whatever scale factor the process has, with the placements that an earlier run kept,
/// and prints those that it keeps itself.
TEST_F(ScreenFitTest, TheFrameAndTheLargestDialogsOpenWithinTheScreen)
{
    for (const QString &row : qEnvironmentVariable(keptPlacements).split('\n', Qt::SkipEmptyParts))
        SetOption(db, row.section('=', 0, 0), row.section('=', 1));
    session.gi_CurrentPersonId = addPerson({.lname = "Lee", .fname = "Ann"});
    ASSERT_TRUE(start());

    expectWithinItsScreen(*window());
    std::cout << frameMark << window()->width() << 'x' << window()->height() << '\n';
    // A window that needs more room than the frame's client area has can be scrolled into view.
    const ChildArea &area = mainWindow().childArea();
    if (!area.viewport()->rect().contains(child(Form::dailyflexgrid)->parentWidget()->geometry())) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return area.horizontalScrollBar()->maximum() > 0 || area.verticalScrollBar()->maximum() > 0;
        }));
    }
    // A bar without room for its last items hides them behind its extension: the date bar scrolls instead.
    const QWidget *dateBar = find(window(), "Picture2Strip");
    EXPECT_TRUE(dateBar->isVisible());
    EXPECT_TRUE(window()->rect().contains(QRect(dateBar->mapTo(window(), QPoint()), dateBar->size())));

    for (const Form form : {Form::EditStaff, Form::EditStaffnew, Form::Preferences, Form::setpassword,
                            Form::Openfrm, Form::firstrun}) {
        dialogs.expect(formName(form), [](QDialog *dialog) {
            expectWithinItsScreen(*dialog);
            dialog->reject();
        });
        frame().showModal(form);
    }

    // The daily window that opens in a maximised frame, with the placement that it kept.
    const QSize normal = window()->size();
    window()->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->size() != normal; }));
    child(Form::dailyflexgrid)->closeWindow();
    const QWidget *daily = open("mnudailyschedule")->parentWidget();
    const QWidget *room = daily->parentWidget();
    std::cout << dailyMark << daily->width() << 'x' << daily->height() << " of " << room->width() << 'x'
              << room->height() << '\n';
    // As a window manager gives the frame back its size.
    window()->showNormal();
    window()->resize(normal);
    trigger("mnuFExit");

    db.forEachRow("SELECT optionname, optionvalue FROM options WHERE optionname LIKE 'main%' "
                  "OR optionname LIKE 'EditStaff%' OR optionname LIKE 'Preferences%' "
                  "OR optionname LIKE 'dailyflexgrid%' ORDER BY optionname",
                  {}, [](const SqlRow &row) {
                      std::cout << keptMark << row.NullToEmpty(0).toStdString() << '='
                                << row.NullToEmpty(1).toStdString() << '\n';
                  });
}

// A size too small for what the window shows, as one kept from a smaller font, is not the user's choice: the
// frame and the daily window open as they do when nothing was kept.
TEST_F(ScreenFitTest, AStoredSizeTooSmallForTheWindowIsNotUsed)
{
    for (const char *window : {"main", "dailyflexgrid"}) {
        for (const char *side : {"width", "height"})
            SetOption(db, window + QString(side), "1500");
    }
    for (const char *row : {"dailyflexgridx", "dailyflexgridy", "dailyflexgridstate"})
        SetOption(db, row, "0");
    ASSERT_TRUE(start());

    EXPECT_EQ(window()->size(), QSize(1440, 900));
    const QWidget *daily = child(Form::dailyflexgrid)->parentWidget();
    const QSize room = daily->parentWidget()->size();
    EXPECT_GE(daily->width() * 10, room.width() * 9);
    EXPECT_GE(daily->height() * 10, room.height() * 9);
}

/// The same program first at twice the scale on a small screen of 1,024 by 600 pixels, which has half that
/// room, then at its own scale on a larger one with the placements of the first run. The sizes that the small
/// screen made were not the user's, so the frame opens as large as a first start makes it there, and the
/// daily window fills a maximised frame.
TEST(ScreenFitScalesTest, TheWindowsFitASmallScreenAtTwiceTheScaleWhichDoesNotShrinkThemOnALargerOne)
{
    QString kept;
    QString output;
    for (const auto &[scale, screen] : {std::pair("2", "1024x600"), std::pair("1", "1600x1000")}) {
        SCOPED_TRACE(std::string("scale factor ") + scale + " on " + screen);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", scale);
        environment.insert(testScreenVariable, screen);
        environment.insert(keptPlacements, kept);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=ScreenFitTest.TheFrameAndTheLargestDialogsOpenWithinTheScreen"});
        ASSERT_TRUE(run.waitForFinished(120'000));
        output = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();

        kept.clear();
        for (const QString &line : output.split('\n')) {
            if (line.startsWith(keptMark))
                kept += line.mid(int(strlen(keptMark))) + '\n';
        }
        EXPECT_TRUE(kept.contains("mainwidth=")) << output.toStdString();
    }
    // The screen less 20 by 80 pixels, at most 1,440 by 900.
    EXPECT_EQ(printed(output, frameMark), "1440x900");
    const QStringList daily =
        printed(output, dailyMark).split(QRegularExpression("[x ]|of"), Qt::SkipEmptyParts);
    ASSERT_EQ(daily.size(), 4) << output.toStdString();
    // Nearly: a placement without a size leaves 200 twips of the frame's width and 1,800 of its height.
    EXPECT_GE(daily[0].toInt() * 10, daily[2].toInt() * 9) << output.toStdString();
    EXPECT_GE(daily[1].toInt() * 10, daily[3].toInt() * 9) << output.toStdString();
}

} // namespace
} // namespace ombrivel
