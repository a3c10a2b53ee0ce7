#include "platform/DateFormat.h"
#include "support/WindowTest.h"
#include "widgets/TimeEntry.h"

#include <QApplication>
#include <QDateEdit>
#include <QSignalSpy>
#include <QTest>

#include <array>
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
    /// The computer's column in `typedForms`.
    size_t column;
};

const QDate march9(2026, 3, 9), september3(2026, 9, 3), march10(2026, 3, 10), october3(2026, 10, 3);
const QDate refused;

/// A text typed over a date box, and the day that each computer takes it for, or its refusal. "{short}" and
/// "{long}" stand for March 9, 2026, in the computer's short and long forms, "{Mon}" and "{Monday}" for the
/// weekday's names in its language.
struct TypedForm
{
    const char *text;
    /// American, German, French, British, Japanese, Egyptian, Hebrew, Hindi, Brazilian.
    std::array<QDate, 9> taken;
};

const TypedForm typedForms[] = {
    {"09.03.2026", {september3, march9, march9, march9, september3, march9, march9, march9, march9}},
    {"09/03/2026", {september3, march9, march9, march9, september3, march9, march9, march9, march9}},
    {"٠٩/٠٣/٢٠٢٦", {september3, march9, march9, march9, september3, march9, march9, march9, march9}},
    {"03/10/2026", {march10, october3, october3, october3, march10, october3, october3, october3, october3}},
    {"2026/03/09", {march9, march9, march9, march9, march9, march9, march9, march9, march9}},
    {"2026-03-09", {march9, march9, march9, march9, march9, march9, march9, march9, march9}},
    {"{Mon} 2026-03-09", {march9, march9, march9, march9, march9, march9, march9, march9, march9}},
    {"2026-03-09 {Monday}", {march9, march9, march9, march9, march9, march9, march9, march9, march9}},
    {"{short}", {march9, march9, march9, march9, march9, march9, march9, march9, march9}},
    {"{short} {Mon}", {march9, march9, march9, march9, march9, march9, march9, march9, march9}},
    {"{Monday}, {short}", {march9, march9, march9, march9, march9, march9, march9, march9, march9}},
    {"{long}", {march9, march9, march9, march9, march9, march9, march9, march9, march9}},
    {"2026-13-09", {refused, refused, refused, refused, refused, refused, refused, refused, refused}},
    {"13/13/2026", {refused, refused, refused, refused, refused, refused, refused, refused, refused}},
    {"03/09/0099", {refused, refused, refused, refused, refused, refused, refused, refused, refused}},
    {"0099-03-09", {refused, refused, refused, refused, refused, refused, refused, refused, refused}},
};

/// Every date box of every window, and every time box, used with the keyboard on American, German, French,
/// British, Japanese, Egyptian, Hebrew, Hindi and Brazilian computers: a date typed over the whole box in the
/// form that it shows, or a digit typed over one that it shows, is the date taken, a time typed whole is the
/// time taken, and no box offers a day that cannot be stored.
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

    /// Types the day over the whole box, as the box shows it, and leaves the box.
    static void typeDate(QDateEdit *box, QDate day)
    {
        box->setFocus();
        press(box, Qt::Key_A, Qt::ControlModifier);
        typeKeys(box->locale().toString(day, box->displayFormat()));
        press(box, Qt::Key_Tab);
    }

    /// Shows `from` and types one digit over the one digit in which the box would show `to`, in ASCII and
    /// in the locale's digits, and leaves the box.
    static void typeDigitOver(QDateEdit *box, QDate from, QDate to, const QString &where)
    {
        const QString shown = box->locale().toString(from, box->displayFormat());
        const QString wanted = box->locale().toString(to, box->displayFormat());
        ASSERT_EQ(shown.size(), wanted.size()) << where.toStdString();
        qsizetype at = 0;
        while (at < shown.size() && shown[at] == wanted[at])
            ++at;
        const QChar digit = wanted[at];
        for (const QString &typed : {QString(QChar(u'0' + digit.digitValue())), QString(digit)}) {
            box->setDate(from);
            box->setFocus();
            box->findChild<QLineEdit *>()->setSelection(int(at), 1);
            typeKeys(typed);
            press(box, Qt::Key_Tab);
            EXPECT_EQ(box->text(), wanted) << where.toStdString() << " typed " << typed.toStdString();
        }
    }

    /// Types dates back into the box as it shows them, whole and by a digit.
    static void typeBack(QDateEdit *box, const QString &where)
    {
        const bool showsDay = box->displayFormat().contains('d');
        for (const QDate day : {QDate(2027, 8, 25), QDate(2026, 12, 3)}) {
            typeDate(box, day);
            if (showsDay ? box->date() != day : box->date().month() != day.month())
                ADD_FAILURE() << where.toStdString() << " took " << box->text().toStdString();
        }
        // Mondays both, so that the boxes show them with one digit changed; or a month a year later.
        if (showsDay)
            typeDigitOver(box, QDate(2026, 3, 2), QDate(2026, 3, 9), where);
        else
            typeDigitOver(box, QDate(2026, 3, 1), QDate(2027, 3, 1), where);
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
            typeBack(box, where);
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
            {"06:00 AM", QTime(6, 0)},   {"6.30pm", QTime(18, 30)},  {"12:05 am", QTime(0, 5)},
            {"11:45 PM", QTime(23, 45)}, {"٧:١٥ pm", QTime(19, 15)},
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
    // The date bar in each of the forms that its menu offers.
    auto *bar = find<QDateEdit>(window(), "tooldate");
    for (const char *form :
         {"mnushortdate", "mnummmddyyyy", "mnummddyyyy", "mnuddddmmmddyyyy", "mnuddddmmmmddyyyy",
          "mnudddmmmddyyyy", "mnuddmmyy", "mnuddmmyydash", "mnuddmmyyyy", "mnuddmmmyyyydash", "mnuddmmmmyyyy",
          "mnummddyyddd", "mnulongdate"}) {
        trigger(form);
        typeBack(bar, QString("Ombrivel.tooldate ") + form);
    }
    // The boxes that share the main window's form show the system's short date where it begins with the day.
    const Computer &computer = GetParam();
    const QString shared = computer.sharedForm;
    const QString month = computer.locale.toString(march9, "MMMM/yyyy");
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

/// Each kind of date box, by the form that it shows: the system's short date (the export), the main window's
/// (the entry search), the date bar's long form, the weekly payroll's with the month's name, and a month's.
TEST_P(DateBoxesTest, EveryKindOfDateBoxTakesTheDateTypedInAnyFormOrRefusesIt)
{
    addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
    ASSERT_TRUE(start());
    const Computer &computer = GetParam();
    const QDate before(2026, 12, 29);
    const auto typeForms = [&](QWidget *window, const QString &name, Qt::Key ending) {
        auto *box = find<QDateEdit>(window, name);
        const bool month = !box->displayFormat().contains('d');
        const QLocale &locale = computer.locale;
        for (const TypedForm &form : typedForms) {
            const QString text = QString(form.text)
                                     .replace("{short}", locale.toString(march9, shortDatePickerFormat()))
                                     .replace("{long}", locale.toString(march9, longDatePickerFormat()))
                                     .replace("{Monday}", locale.dayName(1))
                                     .replace("{Mon}", locale.dayName(1, QLocale::ShortFormat));
            const QDate expected = form.taken[computer.column];
            const QDate taken =
                month && expected.isValid() ? QDate(expected.year(), expected.month(), 1) : expected;
            box->setDate(before);
            const QSignalSpy refusals(box, SIGNAL(refused()));
            box->setFocus();
            press(box, Qt::Key_A, Qt::ControlModifier);
            typeKeys(text);
            press(box, ending);
            const std::string where = (window->objectName() + '.' + name + " \"" + text + '"').toStdString();
            if (taken.isValid()) {
                EXPECT_EQ(box->date(), taken) << where;
                EXPECT_EQ(refusals.size(), 0) << where;
                EXPECT_EQ(box->text(), locale.toString(taken, box->displayFormat())) << where;
            } else {
                EXPECT_EQ(box->date(), before) << where << " refused";
                EXPECT_EQ(refusals.size(), 1) << where << " refused";
                EXPECT_EQ(box->text(), locale.toString(before, box->displayFormat())) << where;
                EXPECT_EQ(QApplication::focusWidget(), box) << where << " keeps the focus";
            }
            if (name == "tooldate") {
                EXPECT_EQ(session.gdt_CurrentDate, box->date()) << where << " is the current day";
            }
        }
    };
    dialogs.expect("ExportData", [&](QDialog *dialog) {
        typeForms(dialog, "startdate", Qt::Key_Tab);
        // Return with a date refused does not go on to export.
        typeKeys("2026-13-09");
        press(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    trigger("mnuExportScheduleData");
    for (const auto &[command, name, ending] :
         {std::tuple("mnuSrchPerson", "startdate", Qt::Key_Return),
          std::tuple("mnuweeklypayroll", "startdate", Qt::Key_Tab),
          std::tuple("mnuemployeeleavemonth", "monthdate", Qt::Key_Return)}) {
        ChildWindow *child = open(command);
        typeForms(child, name, ending);
        child->closeWindow();
    }
    activate(window());
    typeForms(window(), "tooldate", Qt::Key_Return);
}

INSTANTIATE_TEST_SUITE_P(
    Computers, DateBoxesTest,
    testing::Values(Computer{"American", "en_US.UTF-8", QLocale(QLocale::English, QLocale::UnitedStates),
                             "03/09/2026 Mon", "3/9/2026", "Sun Mar 08, 2026", "Monday, March 9, 2026", 0},
                    Computer{"German", "de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany),
                             "09.03.2026", "09.03.2026", "So. März 08, 2026", "Montag, 9. März 2026", 1},
                    Computer{"French", "fr_FR.UTF-8", QLocale(QLocale::French, QLocale::France), "09/03/2026",
                             "09/03/2026", "dim. mars 08, 2026", "lundi 9 mars 2026", 2},
                    Computer{"British", "en_GB.UTF-8", QLocale(QLocale::English, QLocale::UnitedKingdom),
                             "09/03/2026", "09/03/2026", "Sun Mar 08, 2026", "Monday, 9 March 2026", 3},
                    Computer{"Japanese", "ja_JP.UTF-8", QLocale(QLocale::Japanese, QLocale::Japan),
                             "2026/03/09", "2026/03/09", "日 3月 08, 2026", "2026年3月9日月曜日", 4},
                    Computer{"Egyptian", "ar_EG.UTF-8", QLocale(QLocale::Arabic, QLocale::Egypt),
                             "٩\u200f/٣\u200f/٢٠٢٦", "٩\u200f/٣\u200f/٢٠٢٦", "الأحد مارس ٠٨, ٢٠٢٦",
                             "الاثنين، ٩ مارس ٢٠٢٦", 5},
                    Computer{"Hebrew", "he_IL.UTF-8", QLocale(QLocale::Hebrew, QLocale::Israel), "9.3.2026",
                             "9.3.2026", "יום א׳ מרץ 08, 2026", "יום שני, 9 במרץ 2026", 6},
                    Computer{"Hindi", "hi_IN.UTF-8", QLocale(QLocale::Hindi, QLocale::India), "9/3/2026",
                             "9/3/2026", "रवि मार्च 08, 2026", "सोमवार, 9 मार्च 2026", 7},
                    Computer{"Brazilian", "pt_BR.UTF-8", QLocale(QLocale::Portuguese, QLocale::Brazil),
                             "09/03/2026", "09/03/2026", "dom. mar. 08, 2026",
                             "segunda-feira, 9 de março de 2026", 8}),
    [](const testing::TestParamInfo<Computer> &info) { return info.param.name; });

} // namespace
} // namespace ombrivel
