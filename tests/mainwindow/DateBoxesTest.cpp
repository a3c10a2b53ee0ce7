#include "support/WindowTest.h"
#include "widgets/TimeEntry.h"

#include <QApplication>
#include <QDateEdit>
#include <QRegularExpression>
#include <QTest>

#include <clocale>

namespace ombrivel {
namespace {

const QDate firstDay(100, 1, 1);
const QDate lastDay(9999, 12, 31);

struct Computer
{
    const char *name;
    const char *localeName;
    QLocale locale;
    /// How the date boxes show the current day where the main window's form is shared, and where no form is
    /// fixed.
    const char *shortDate;
    const char *exportDate;
};

/// Every date box of every window, and every time box, used with the keyboard on an American and a German
/// computer: a date typed over the whole box in the form that it shows is the date taken, a time typed
/// whole is the time taken, and no box offers a day that cannot be stored.
class DateBoxesTest : public WindowTest, public testing::WithParamInterface<Computer>
{
protected:
    DateBoxesTest()
        : m_earlierCLocale(std::setlocale(LC_ALL, nullptr))
    {
        qputenv("LC_ALL", GetParam().localeName);
        // Where the system lacks the locale, Qt's own still gives every form that the program shows.
        std::setlocale(LC_ALL, GetParam().localeName);
        QLocale::setDefault(GetParam().locale);
    }
    ~DateBoxesTest() override
    {
        std::setlocale(LC_ALL, m_earlierCLocale.c_str());
        qputenv("LC_ALL", "C.UTF-8");
    }

    /// Types the day over the whole box, as the box shows it but for the weekday, and leaves the box.
    static void typeDate(QDateEdit *box, QDate day)
    {
        static const QRegularExpression separators("^[, ]+|[, ]+$");
        QString typed = box->locale().toString(day, box->displayFormat());
        for (const QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
            const QString weekday = box->locale().dayName(day.dayOfWeek(), form);
            if (typed.startsWith(weekday))
                typed = typed.mid(weekday.size()).remove(separators);
            else if (typed.endsWith(weekday))
                typed = typed.chopped(weekday.size()).remove(separators);
        }
        box->setFocus();
        press(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : typed) {
            const auto key =
                character.unicode() < 0x80 ? Qt::Key(character.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, box, key, QString(character), Qt::NoModifier);
        }
        press(box, Qt::Key_Tab);
    }

    /// What each box of the window shows, and what is wrong with typing into it and with its ends.
    QStringList tryDateBoxes(const QWidget *window)
    {
        QStringList shown;
        QList<QDateEdit *> boxes = window->findChildren<QDateEdit *>();
        erase_if(boxes, [](QDateEdit *box) { return !box->isVisible() || !box->isEnabled(); });
        for (QDateEdit *box : boxes)
            shown += window->objectName() + '.' + box->objectName() + ' ' + box->text();
        for (QDateEdit *box : boxes) {
            const QString where = window->objectName() + '.' + box->objectName();
            const bool showsDay = box->displayFormat().contains('d');
            for (const QDate day : {QDate(2027, 8, 25), QDate(2026, 12, 3)}) {
                typeDate(box, day);
                if (showsDay ? box->date() != day : box->date().month() != day.month())
                    ADD_FAILURE() << where.toStdString() << " took " << box->text().toStdString();
            }
            for (const auto &[end, key] :
                 {std::pair(lastDay, Qt::Key_Up), std::pair(firstDay, Qt::Key_Down)}) {
                box->setDate(end);
                box->setFocus();
                box->setSelectedSection(QDateEdit::YearSection);
                press(box, key);
                if (box->date() != end)
                    ADD_FAILURE() << where.toStdString() << " ends at "
                                  << box->date().toString().toStdString();
            }
        }
        return shown;
    }

    /// Types the keys into whichever box has the focus, as the keyboard does.
    static void typeKeys(const QString &keys)
    {
        for (const QChar character : keys) {
            const auto key = Qt::Key(character.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(character),
                                Qt::NoModifier);
        }
    }

    /// Types the times into each time box of the window.
    void tryTimeBoxes(const QWidget *window)
    {
        const std::pair<const char *, QTime> times[] = {
            {"06:00 AM", QTime(6, 0)},
            {"6.30pm", QTime(18, 30)},
            {"12:05 am", QTime(0, 5)},
            {"11:45 PM", QTime(23, 45)},
        };
        for (TimeEntry *entry : window->findChildren<TimeEntry *>()) {
            for (const auto &[keys, time] : times) {
                find(entry, "TeTxtMin")->setFocus();
                find<QLineEdit>(entry, "TeTxtMin")->setText("02");
                find(entry, "TETxtHr")->setFocus();
                typeKeys(keys);
                press(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(entry->time(), time) << window->objectName().toStdString() << '.'
                                               << entry->objectName().toStdString() << ' ' << keys;
            }
        }
    }

private:
    std::string m_earlierCLocale;
};

TEST_P(DateBoxesTest, EveryDateAndTimeBoxTakesWhatIsTypedAndOffersOnlyStorableDays)
{
    addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
    ASSERT_TRUE(start());
    QStringList shown;
    for (const char *command :
         {"mnuChkSchedConflict", "mnuSrchPerson", "mnuFindAvailableEmployees", "mnureportdaily",
          "mnureportmonth", "mnuemployeeleavelist", "mnuemployeeleavemonth", "mnuemployeehoursshifts",
          "mnupayrollestimator", "MnuPayrollwithSales", "mnuPayrollwithOvertime", "mnuweeklypayroll"}) {
        ChildWindow *child = open(command);
        shown += tryDateBoxes(child);
        tryTimeBoxes(child);
        child->closeWindow();
    }
    dialogs.expect("ExportData", [&](QDialog *dialog) {
        shown += tryDateBoxes(dialog);
        dialog->reject();
    });
    trigger("mnuExportScheduleData");
    shown += tryDateBoxes(window());
    tryTimeBoxes(window());
    // Where the system writes the day first, the date boxes show its short date unless their form is fixed.
    const QString day = GetParam().shortDate;
    const bool american = GetParam().locale.country() == QLocale::UnitedStates;
    const QString month = american ? "March/2026" : "März/2026";
    EXPECT_THAT(
        shown,
        ElementsAre(
            "CheckConflicts.startdate " + day, "queryemployee.startdate " + day,
            "queryemployee.enddate " + day, "ReportAvailable.dtdate " + day, "ReportDaily.startdate " + day,
            "ReportDaily.enddate " + day, "ReportMonth.monthdate " + month, "leavelist.startdate " + day,
            "leavemonth.monthdate " + month, "hoursshifts.startdate " + day,
            "payrollestimator.startdate " + day, "PayrollwithSales.startdate " + day,
            "PayrollwithOvertime.startdate " + day,
            QString("ReportWeeklyPayroll.startdate ") + (american ? "Sun Mar 08, 2026" : "So. März 08, 2026"),
            "ExportData.startdate " + QString(GetParam().exportDate),
            "ExportData.enddate " + QString(GetParam().exportDate),
            QString("Ombrivel.tooldate ") + (american ? "Monday, March 9, 2026" : "Montag, 9. März 2026")));
}

INSTANTIATE_TEST_SUITE_P(
    Computers, DateBoxesTest,
    testing::Values(Computer{"American", "en_US.UTF-8", QLocale(QLocale::English, QLocale::UnitedStates),
                             "03/09/2026 Mon", "3/9/2026"},
                    Computer{"German", "de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany),
                             "09.03.2026", "09.03.2026"}),
    [](const testing::TestParamInfo<Computer> &info) { return info.param.name; });

} // namespace
} // namespace ombrivel
