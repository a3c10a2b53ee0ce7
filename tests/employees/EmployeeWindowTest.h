#pragma once

#include "support/WindowTest.h"

#include <QImage>
#include <QTabWidget>
#include <QTest>

namespace ombrivel {

/// What the tests of the editor and of the wizard share: a small workplace, and the work on their pages.
class EmployeeWindowTest : public WindowTest
{
protected:
    enum Tab { General, Additional, Availability, Leave, Picture };

    EmployeeWindowTest()
    {
        for (const char *title : {"Cook", "Host", "Server"})
            addPosition(title);
        addShift("Day", "9:00", "17:00");
    }

    static int tabOf(QWidget *window) { return find<QTabWidget>(window, "SSTab1")->currentIndex(); }
    static void showTab(QWidget *window, Tab tab)
    {
        find<QTabWidget>(window, "SSTab1")->setCurrentIndex(tab);
    }

    /// Drags the mouse along a day's hours; day 0 is Sunday.
    static void drag(QWidget *window, int day, std::initializer_list<int> hours)
    {
        QWidget *strip = find(window, QString("availGrid1_%1").arg(day));
        const auto at = [&](int hour) { return QPoint(strip->width() * (2 * hour + 1) / 48, 5); };
        QTest::mousePress(strip, Qt::LeftButton, {}, at(*hours.begin()));
        for (const int hour : hours)
            QTest::mouseMove(strip, at(hour));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, at(*std::rbegin(hours)));
    }

    /// A magenta picture twice as wide as high.
    QString makePicture(const QString &name, const char *format = "PNG") const
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        EXPECT_TRUE(image.save(account.path(name), format));
        return account.path(name);
    }

    /// Whether that picture shows, in its own proportions.
    static bool showsPicture(QWidget *window)
    {
        const QImage sheet = find(window, "vp")->grab().toImage();
        const auto isMagenta = [&](int y) {
            const QColor color = sheet.pixelColor(sheet.width() / 2, y);
            return color.red() > 240 && color.green() < 15;
        };
        return isMagenta(sheet.height() / 2) && !isMagenta(sheet.height() / 5);
    }

    void addQualificationBy(QWidget *window, const QString &button, const QString &dialogName,
                            const QString &position)
    {
        dialogs.expect(dialogName, [=](QDialog *dialog) {
            choose(dialog, "PositionCombo", position);
            type(dialog, "hourlyrate", "12.5");
            for (const char *next : {"skill", "skillslider", "OKButton"}) {
                press(dialog->focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(dialog->focusWidget()->objectName(), next);
            }
            press(dialog->focusWidget(), Qt::Key_Return);
        });
        click(window, button);
    }

    /// A list of a tab, and its "Del".
    struct ListOnTab
    {
        Tab tab;
        QString grid;
        QString deleteButton;
    };

    /// In each list of two rows, selects the second, leaves the tab and comes back, and deletes: the first
    /// row is left.
    static void deleteAfterReturning(QWidget *window, std::initializer_list<ListOnTab> lists)
    {
        for (const ListOnTab &list : lists) {
            SCOPED_TRACE(list.grid.toStdString());
            showTab(window, list.tab);
            const QStringList shown = rowsOf(window, list.grid);
            ASSERT_EQ(shown.size(), 2);
            clickRow(find<QAbstractItemView>(window, list.grid), 1);
            showTab(window, General);
            showTab(window, list.tab);
            click(window, list.deleteButton);
            EXPECT_THAT(rowsOf(window, list.grid), ElementsAre(shown.first()));
        }
    }

    void addLeaveBy(QWidget *window, const QString &dialogName, DateRange days, const QString &kind)
    {
        dialogs.expect(dialogName, [=](QDialog *dialog) {
            type(dialog, "leavecombo", kind);
            pickDate(dialog, "startdate", days.first);
            pickDate(dialog, "enddate", days.last);
            click(dialog, "Command1");
        });
        click(window, "addleavebutton");
    }
};

} // namespace ombrivel
