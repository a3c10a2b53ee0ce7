#include "support/FixtureRows.h"
#include "support/WindowTest.h"
#include "widgets/RangeCalendar.h"

#include <QTest>

namespace ombrivel {
namespace {

class CopyDialogTest : public WindowTest
{
protected:
    void SetUp() override
    {
        addSchedule("Draft");
        const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
        addEntry(ann, march(9), "09:00", "17:00");
        addEntry(ann, march(10), "10:00", "17:00");
        addLeave(ann, march(16));
        ASSERT_TRUE(start());
        options.gs_WeekStartDay = "Monday";
    }

    static void clickDay(QDialog *dialog, const QString &name, int day, Qt::KeyboardModifiers modifiers = {})
    {
        auto *calendar = find<RangeCalendar>(dialog, name);
        QTest::mouseClick(calendar, Qt::LeftButton, modifiers, calendar->dayRect(march(day)).center());
    }

    static QString counts(QDialog *dialog)
    {
        return textOf(dialog, "FromSelectLabel") + '|' + textOf(dialog, "ToSelectLabel");
    }

    void copy(QDialog *dialog, const QString &question)
    {
        prompter.expect(question);
        prompter.expect("Copy completed");
        click(dialog, "Command1");
    }
};

TEST_F(CopyDialogTest, CopiesWhatTheCalendarsShowInEachMode)
{
    dialogs.expect("CopyNew", [&](QDialog *dialog) {
        EXPECT_THAT(itemsOf(dialog, "toschedulecombo"), ElementsAre("Draft", "Main"));
        EXPECT_EQ(counts(dialog), "|");
        click(dialog, "CheckforConflicts");
        EXPECT_FALSE(options.gb_CheckConflictsDuringCopy);

        click(dialog, "weekoption");
        EXPECT_EQ(counts(dialog), "7 days selected|7 days selected");
        clickDay(dialog, "ToDate", 22);
        copy(dialog, "Copy schedule from the week of 3/9/2026 to the week of 3/16/2026 ?");

        click(dialog, "dayoption");
        EXPECT_EQ(counts(dialog), "1 day selected.|7 days selected.");
        choose(dialog, "toschedulecombo", "Draft");
        clickDay(dialog, "ToDate", 4);
        copy(dialog, "Copy schedule from 3/9/2026 to 3/4/2026 ?");

        click(dialog, "RangeOption");
        clickDay(dialog, "FromDate", 10);
        clickDay(dialog, "FromDate", 16, Qt::ShiftModifier);
        clickDay(dialog, "ToDate", 20);
        clickDay(dialog, "ToDate", 26, Qt::ShiftModifier);
        copy(dialog, "Copy 7 days starting at 3/10/2026 to 3/20/2026 through 3/26/2026 ?");
        press(dialog, Qt::Key_Escape);
    });
    trigger("mnucopyschedule1");
    EXPECT_THAT(rows("SELECT sname, strftime('%d %H', strttime) FROM sched "
                     "WHERE schedid > 2 AND sname <> '*undo*' ORDER BY schedid"),
                ElementsAre("Main|16 09", "Main|17 10", "Draft|04 09", "Draft|20 10", "Draft|26 09"));
}

// The lists hold the schedules by their keys: once a colleague has deleted the chosen one and made another of
// its name, the next copy says so, closes the dialog and writes nothing into the new one.
TEST_F(CopyDialogTest, ASecondCopyNeverReachesAScheduleThatTookTheChosenOnesName)
{
    dialogs.expect("CopyNew", [&](QDialog *dialog) {
        choose(dialog, "toschedulecombo", "Draft");
        clickDay(dialog, "ToDate", 4);
        copy(dialog, "Copy schedule from 3/9/2026 to 3/4/2026 ?");
        EXPECT_THAT(rows("SELECT sday FROM sched WHERE sname = 'Draft'"), ElementsAre("2026-03-04"));

        Colleague colleague(context);
        FixtureRows(colleague.context.db)
            .executeScript(
                "DELETE FROM sched WHERE sname = 'Draft'; DELETE FROM schedname WHERE schedname = 'Draft'; "
                "INSERT INTO schedname (schedname) VALUES ('Draft')");
        prompter.expect(
            "The schedule 'Draft' no longer exists. It may have been deleted on another computer.");
        click(dialog, "Command1");
        EXPECT_FALSE(dialog->isVisible());
    });
    trigger("mnucopyschedule1");
    EXPECT_THAT(rows("SELECT sday FROM sched WHERE sname = 'Draft'"), IsEmpty());
    EXPECT_EQ(session.openScheduleName(), "Main");
}

TEST_F(CopyDialogTest, ADailyWindowBehindAnotherShowsTheCopies)
{
    open("mnuChkSchedConflict");
    dialogs.expect("CopyNew", [&](QDialog *dialog) {
        clickDay(dialog, "FromDate", 10);
        copy(dialog, "Copy schedule from 3/10/2026 to 3/9/2026 ?");
        click(dialog, "Command2");
    });
    trigger("copy");
    const QStringList shown = rowsOf(child(Form::dailyflexgrid), "Grid1");
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.filter("10:00").size(), 1);
}

TEST_F(CopyDialogTest, TheToolbarRefusesAUserWithoutTheScheduleRight)
{
    becomeUser({});
    for (const char *button : {"copy", "auto"}) {
        prompter.expect(noPermission);
        trigger(button);
    }
}

} // namespace
} // namespace ombrivel
