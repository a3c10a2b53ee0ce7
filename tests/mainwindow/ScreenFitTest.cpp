#include "core/OptionTable.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/WindowTest.h"

#include <QProcess>
#include <QScreen>

#include <iostream>

namespace ombrivel {
namespace {

/// The options rows of the placements that an earlier run stored, one "name=value" a line.
constexpr const char *keptPlacements = "OMBRIVEL_KEPT_PLACEMENTS";
constexpr const char *keptMark = "kept ";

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
    // A bar without room for its last items hides them behind its extension.
    const QWidget *dateBar = find(window(), "Picture2");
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
    trigger("mnuFExit");

    db.forEachRow("SELECT optionname, optionvalue FROM options WHERE optionname LIKE 'main%' "
                  "OR optionname LIKE 'EditStaff%' OR optionname LIKE 'Preferences%' ORDER BY optionname",
                  {}, [](const SqlRow &row) {
                      std::cout << keptMark << row.NullToEmpty(0).toStdString() << '='
                                << row.NullToEmpty(1).toStdString() << '\n';
                  });
}

/// The same program first at twice the scale, where the screen of 1,600 by 1,000 pixels has half that room,
/// then at its own scale with the placements of the first run.
TEST(ScreenFitScalesTest, TheWindowsFitAtTwiceTheScaleAndAfterwardsAtTheOwnScale)
{
    QString kept;
    for (const char *scale : {"2", "1"}) {
        SCOPED_TRACE(std::string("scale factor ") + scale);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", scale);
        environment.insert(keptPlacements, kept);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=ScreenFitTest.TheFrameAndTheLargestDialogsOpenWithinTheScreen"});
        ASSERT_TRUE(run.waitForFinished(120'000));
        const QString output = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();

        kept.clear();
        for (const QString &line : output.split('\n')) {
            if (line.startsWith(keptMark))
                kept += line.mid(int(strlen(keptMark))) + '\n';
        }
        EXPECT_TRUE(kept.contains("mainwidth=")) << output.toStdString();
    }
}

} // namespace
} // namespace ombrivel
