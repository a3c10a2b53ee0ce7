#include "core/OptionTable.h"
#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/WindowTest.h"

#include <QMdiSubWindow>

namespace ombrivel {
namespace {

/// A child window that notes what the frame tells it.
class Probe : public ChildWindow
{
public:
    Probe(Frame &frame, Form form, Abilities abilities, QStringList &log)
        : ChildWindow(frame, form, formName(form), abilities)
        , m_log(log)
    {}

    void activated() override { m_log += objectName() + " activated"; }
    void deactivated() override { m_log += objectName() + " deactivated"; }
    void unload() override { m_log += objectName() + " unloaded"; }
    void refresh() override { m_log += objectName() + " refreshed"; }

private:
    QStringList &m_log;
};

class FrameTest : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        mainWindow().childArea().closeAll();
    }

    ChildWindow *openProbe(Form form, ChildWindow::Abilities abilities = {})
    {
        return mainWindow().childArea().add(std::make_unique<Probe>(frame(), form, abilities, log));
    }

    QStringList log;
};

TEST_F(FrameTest, TellsChildrenOfActivationAndClosingButNotOfDialogs)
{
    openProbe(Form::leavelist);
    ChildWindow *second = openProbe(Form::hoursshifts);
    dialogs.expect("any", [&](QDialog *dialog) {
        frame().mnurefresh_Click();
        dialog->accept();
    });
    QDialog dialog(window());
    dialog.setObjectName("any");
    dialog.exec();
    activate(window());
    second->closeWindow();

    EXPECT_THAT(log, ElementsAre("leavelist activated", "leavelist deactivated", "hoursshifts activated",
                                 "hoursshifts refreshed", "hoursshifts deactivated", "hoursshifts unloaded",
                                 "leavelist activated"));
    EXPECT_FALSE(frame().IsFormLoaded(Form::hoursshifts));
}

TEST_F(FrameTest, ANewChildOpensInFrontWithoutPaintingTheActiveOneAgain)
{
    ChildWindow *first = openProbe(Form::leavelist);
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    struct PaintCount : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    } paints;
    first->installEventFilter(&paints);
    const ChildWindow *second = openProbe(Form::hoursshifts);
    QApplication::processEvents();

    const ChildArea &area = mainWindow().childArea();
    EXPECT_EQ(area.currentSubWindow(), second->parentWidget());
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).constLast(), second->parentWidget());
    // Only its border shows that it is no longer active.
    EXPECT_EQ(paints.count, 0);
}

TEST_F(FrameTest, AChildOpensAtItsDefaultAndLaterWhereItWasClosed)
{
    const int clientWidth = mainWindow().childArea().viewport()->width();
    QWidget *border = openProbe(Form::hoursshifts)->parentWidget();
    EXPECT_EQ(border->geometry(), QRect(clientWidth / 2 - 270, 0, 540, 418));

    border->setGeometry(40, 30, 600, 400);
    border->close();
    EXPECT_EQ(GetOption(db, "hoursshiftswidth"), "9000");
    EXPECT_EQ(openProbe(Form::hoursshifts)->parentWidget()->geometry(), QRect(40, 30, 600, 400));

    // Kept from a frame with more room: it comes back wholly in view.
    const QSize client = mainWindow().childArea().viewport()->size();
    child(Form::hoursshifts)->parentWidget()->setGeometry(QRect(QPoint(40, 30), client));
    child(Form::hoursshifts)->parentWidget()->close();
    EXPECT_EQ(openProbe(Form::hoursshifts)->parentWidget()->geometry(), QRect(QPoint(0, 0), client));

    trigger("mnuResetForm");
    EXPECT_EQ(child(Form::hoursshifts)->parentWidget()->size(), QSize(540, 418));
}

TEST_F(FrameTest, AChildOpenedAgainHasTheSameIconAsBefore)
{
    // A new icon for each border would be drawn and cached anew each time, and the cache would keep them all.
    const auto borderIcon = [this] { return openProbe(Form::hoursshifts)->parentWidget()->windowIcon(); };
    const QIcon first = borderIcon();
    child(Form::hoursshifts)->closeWindow();
    EXPECT_EQ(borderIcon().cacheKey(), first.cacheKey());
    EXPECT_FALSE(first.isNull());
}

TEST_F(FrameTest, TileMakesStripsOfTheFullWidth)
{
    const QSize client = mainWindow().childArea().viewport()->size();
    const QWidget *upper = openProbe(Form::leavelist)->parentWidget();
    const QWidget *lower = openProbe(Form::hoursshifts)->parentWidget();
    trigger("mnuTile");
    EXPECT_EQ(upper->geometry(), QRect(0, 0, client.width(), client.height() / 2));
    EXPECT_EQ(lower->geometry(), upper->geometry().translated(0, client.height() / 2));
}

} // namespace
} // namespace ombrivel
