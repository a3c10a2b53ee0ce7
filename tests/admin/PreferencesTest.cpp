#include "admin/Preferences.h"

#include "admin/ReportFormats.h"
#include "core/OptionTable.h"
#include "support/WindowTest.h"

namespace ombrivel {
namespace {

const QString defaultQuestion = "If the first day of the week, or the length of the default schedule is "
                                "changed. The current default schedule must be deleted. Continue?";

class PreferencesTest : public WindowTest
{
protected:
    PreferencesTest() { db.InsertRecs("INSERT INTO scheddefault (personid, daynum) VALUES (-1, 1)"); }

    qint64 defaultEntries() { return db.readNumber("SELECT count(*) FROM scheddefault"); }

    void edit(const DialogScripts::Script &script)
    {
        dialogs.expect("Preferences", script);
        trigger("mnupreferences");
    }
};

TEST_F(PreferencesTest, EveryChoiceTakesEffectAndOutlivesARestart)
{
    const std::pair<QString, bool Options::*> switches[] = {
        {"UnassignedCheck", &Options::gb_ReportUnassigned},
        {"PositionDropdownOption", &Options::gb_DailyUseQuickBarPosition},
        {"CheckAllScheduleFiles", &Options::gb_CheckConflictAllSchedules},
        {"OvertimeAlert", &Options::gb_AlertForOvertime},
        {"AlertDoubleShifts", &Options::gb_AlertDoubleShifts},
        {"AlertShiftOver12Hours", &Options::gb_AlertShiftOver12Hours},
        {"ShowTotalHours", &Options::gb_ShowTotalHoursOnDailyForm},
        {"ShowLaborCostsOnDaily", &Options::gb_ShowLaborCostsOnDailyForm},
    };
    ASSERT_TRUE(start());
    const Options before = options;
    for (const auto &[box, option] : switches) {
        edit([name = box](QDialog *dialog) {
            click(dialog, name);
            click(dialog, "OKButton");
        });
        EXPECT_NE(options.*option, before.*option) << box;
    }
    edit([&](QDialog *dialog) {
        choose(dialog, "weekdaycombo", "Wednesday");
        choose(dialog, "dateformatcombo", "09-Mar-2026");
        choose(dialog, "TimeFormatCombo", "05:30P");
        choose(dialog, "NameFormatCombo", "A. Rivera");
        type(dialog, "defaultschedlength", "1x4");
        type(dialog, "overtimethreshold", "-35");
        type(dialog, "OverTimeFactor", "1.7.5");
        prompter.expect(defaultQuestion, Answer::Yes);
        click(dialog, "OKButton");
    });
    EXPECT_EQ(defaultEntries(), 0);
    EXPECT_EQ(GetOption(db, "reportunassigned"), "Yes");

    restart();
    for (const auto &[box, option] : switches)
        EXPECT_NE(options.*option, before.*option) << box;
    EXPECT_EQ(options.gs_WeekStartDay, "Wednesday");
    EXPECT_EQ(options.gs_ReportDateFormat, "dd-mmm-yyyy");
    EXPECT_EQ(options.gs_ReportTimeFormat, "HH:MMA/P");
    EXPECT_EQ(FormatPersonName(options, "Ann", "Lee"), "A. Lee");
    EXPECT_EQ(options.gi_defaultschedlength, 14);
    EXPECT_EQ(options.gi_OvertimeThreshold, 35);
    EXPECT_EQ(options.gd_OvertimeFactor, 1.75);
}

TEST_F(PreferencesTest, AStoppedOkAndACancelChangeNothing)
{
    ASSERT_TRUE(start());
    edit([&](QDialog *dialog) {
        click(dialog, "AlertDoubleShifts");
        type(dialog, "OverTimeFactor", "0.5");
        type(dialog, "defaultschedlength", "14");
        EXPECT_EQ(textOf(dialog, "OverTimeFactor"), "0.50");
        prompter.expect(defaultQuestion, Answer::No);
        click(dialog, "OKButton");
        EXPECT_EQ(textOf(dialog, "OverTimeFactor"), "1.00");
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(options.gb_AlertDoubleShifts);
    EXPECT_EQ(options.gd_OvertimeFactor, 1.5);
    EXPECT_EQ(options.gi_defaultschedlength, 7);
    EXPECT_EQ(defaultEntries(), 1);
}

TEST_F(PreferencesTest, ValuesThatNoListOffersAreKept)
{
    ASSERT_TRUE(start());
    options.gs_WeekStartDay = "Montag";
    options.gs_ReportTimeFormat = "hh.nn";
    options.gd_OvertimeFactor = 0;
    edit([&](QDialog *dialog) {
        EXPECT_EQ(textOf(dialog, "weekdaycombo"), "");
        EXPECT_THAT(itemsOf(dialog, "weekdaycombo"), ElementsAre("Sunday", "Monday", "Tuesday", "Wednesday",
                                                                 "Thursday", "Friday", "Saturday"));
        click(dialog, "OKButton");
    });
    EXPECT_EQ(options.gs_WeekStartDay, "Montag");
    EXPECT_EQ(options.gs_ReportTimeFormat, "hh.nn");
    EXPECT_EQ(options.gd_OvertimeFactor, 1.5);
    EXPECT_EQ(defaultEntries(), 1);
}

TEST_F(PreferencesTest, AWeekStartStoredInEnglishShowsInTheUsersLanguageAndStaysUntilChanged)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(start());
    options.gs_WeekStartDay = "Sunday";
    edit([&](QDialog *dialog) {
        EXPECT_EQ(textOf(dialog, "weekdaycombo"), "Sonntag");
        click(dialog, "OKButton");
    });
    EXPECT_EQ(options.gs_WeekStartDay, "Sunday");
    EXPECT_EQ(defaultEntries(), 1);
    edit([&](QDialog *dialog) {
        choose(dialog, "weekdaycombo", "Montag");
        prompter.expect(defaultQuestion, Answer::Yes);
        click(dialog, "OKButton");
    });
    EXPECT_EQ(options.gs_WeekStartDay, "Montag");
    EXPECT_EQ(GetOption(db, "firstdayofweek"), "Montag");
}

TEST_F(PreferencesTest, NumbersOutOfRangeAreRefusedBeforeTheDefaultScheduleIsTouched)
{
    for (const char *threshold : {"", "-1", "32768", "1.5", "99999999999"}) {
        prompter.expect("Overtime threshold value is not valid");
        EXPECT_FALSE(savePreferences(context, {options, threshold, "0"})) << threshold;
    }
    for (const char *length : {"", "0", "-7", "32768"}) {
        prompter.expect("Default schedule length is not valid");
        EXPECT_FALSE(savePreferences(context, {options, "40", length})) << length;
    }
    EXPECT_EQ(defaultEntries(), 1);

    db.DeleteRecs("DELETE FROM scheddefault");
    EXPECT_TRUE(savePreferences(context, {options, "0", "32767"}));
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheDefaultScheduleAndTheOptions)
{
    refuseWrites("INSERT", "options", "NEW.optionname = 'reportdateformat'");
    prompter.expect(defaultQuestion, Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW((void)savePreferences(context, {options, "40", "14"}), ReportedFailure);
    EXPECT_EQ(defaultEntries(), 1);
    EXPECT_EQ(options.gi_defaultschedlength, 7);
}

TEST_F(PreferencesTest, AFormatIsSelectedByItsPatternBeforeItsSample)
{
    const std::pair<QString, int> times[] = {{"HH:MM", 9}, {"H:MM", 8}, {"short time", 8}, {"hh.nn", -1}};
    for (const auto &[pattern, index] : times) {
        options.gs_ReportTimeFormat = pattern;
        EXPECT_EQ(timeFormatChoices(options).current, index) << pattern;
    }

    options.gs_ReportDateFormat = "yyyy";
    const FormatChoices dates = dateFormatChoices(options, march(9));
    ASSERT_EQ(dates.current, 0);
    EXPECT_EQ(dates.items.front().sample, "3/9/2026  <Short Date>");
}

} // namespace
} // namespace ombrivel
