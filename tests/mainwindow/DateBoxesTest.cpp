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
    /// How the date boxes show March 9, 2026: those that share the main window's form, those whose form is
    /// not fixed, the weekly payroll's, and the date bar's at first.
    const char *sharedForm;
    const char *shortForm;
    const char *weeklyPayrollForm;
    const char *longForm;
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
    for (const auto &[dialogName, opening] : {std::pair("ExportData", "mnuExportScheduleData"),
                                              std::pair("AddSalesForm", "MnuPayrollwithSales")}) {
        dialogs.expect(dialogName, [&](QDialog *dialog) {
            shown += tryDateBoxes(dialog);
            dialog->reject();
        });
        if (QString(opening).startsWith("MnuPayroll")) {
            ChildWindow *sales = open(opening);
            click(sales, "AddSales");
            sales->closeWindow();
        } else {
            trigger(opening);
        }
    }
    activate(window());
    shown += tryDateBoxes(window());
    tryTimeBoxes(window());
    // The boxes that share the main window's form show the system's short date where it begins with the day.
    const Computer &computer = GetParam();
    const QString shared = computer.sharedForm;
    const QString month = computer.locale.monthName(3) + "/2026";
    EXPECT_THAT(shown, testing::ElementsAreArray(QStringList{
                           "CheckConflicts.startdate " + shared,
                           "queryemployee.startdate " + shared,
                           "queryemployee.enddate " + shared,
                           "ReportAvailable.dtdate " + shared,
                           "ReportDaily.startdate " + shared,
                           "ReportDaily.enddate " + shared,
                           "ReportMonth.monthdate " + month,
                           "leavelist.startdate " + shared,
                           "leavemonth.monthdate " + month,
                           "hoursshifts.startdate " + shared,
                           "payrollestimator.startdate " + shared,
                           "PayrollwithSales.startdate " + shared,
                           "PayrollwithOvertime.startdate " + shared,
                           "ReportWeeklyPayroll.startdate " + QString(computer.weeklyPayrollForm),
                           "ExportData.startdate " + QString(computer.shortForm),
                           "ExportData.enddate " + QString(computer.shortForm),
                           "AddSalesForm.WeekofDate " + QString(computer.shortForm),
                           "Ombrivel.tooldate " + QString(computer.longForm),
                       }));
}

INSTANTIATE_TEST_SUITE_P(
    Computers, DateBoxesTest,
    testing::Values(Computer{"American", "en_US.UTF-8", QLocale(QLocale::English, QLocale::UnitedStates),
                             "03/09/2026 Mon", "3/9/2026", "Sun Mar 08, 2026", "Monday, March 9, 2026"},
                    Computer{"German", "de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany),
                             "09.03.2026", "09.03.2026", "So. März 08, 2026", "Montag, 9. März 2026"}),
    [](const testing::TestParamInfo<Computer> &info) { return info.param.name; });

} // namespace
} // namespace ombrivel
