#include "support/FixtureRows.h"
#include "support/WindowTest.h"

namespace ombrivel {
namespace {

using RepairDialogTest = WindowTest;

TEST_F(RepairDialogTest, EachRepairMovesTheEndsOneDayAndListsWhatIsLeft)
{
    start();
    FixtureRows(db).InsertRecs("INSERT INTO sched (schedid, sday, strttime, endtime, sname) VALUES "
                               "(1, '2026-03-10', '2026-03-10 22:00:00', '2026-03-10 06:00:00', 'Main'), "
                               "(2, '2026-03-09', '2026-03-09 23:00:00', '2026-03-08 22:00:00', 'Holiday'), "
                               "(3, '2026-03-09', '2026-03-09 09:00:00', '2026-03-09 09:00:00', 'Main'), "
                               "(4, '2026-03-09', '2026-03-09 09:00:00', '', 'Main')");
    dialogs.expect("RepairEndtimes", [&](QDialog *dialog) {
        EXPECT_THAT(rowsOf(dialog, "Grid1"),
                    ElementsAre("2|3/9/2026 11:00:00 PM|3/8/2026 10:00:00 PM|Holiday",
                                "1|3/10/2026 10:00:00 PM|3/10/2026 6:00:00 AM|Main"));
        click(dialog, "Repair");
        EXPECT_THAT(rowsOf(dialog, "Grid1"),
                    ElementsAre("2|3/9/2026 11:00:00 PM|3/9/2026 10:00:00 PM|Holiday"));
        click(dialog, "Repair");
        EXPECT_THAT(rowsOf(dialog, "Grid1"), ElementsAre("|||"));
        prompter.expect("No problems found.");
        click(dialog, "Repair");
        click(dialog, "Close");
    });
    trigger("mnuRepairScheduleEntries");
    EXPECT_THAT(rows("SELECT endtime FROM sched ORDER BY schedid"),
                ElementsAre("2026-03-11 06:00:00", "2026-03-10 22:00:00", "2026-03-09 09:00:00", ""));
}

TEST_F(RepairDialogTest, AnEntryOnTheLastDayThatPassesMidnightIsNeverCalledNoProblem)
{
    start();
    FixtureRows(db).InsertRecs("INSERT INTO sched (schedid, sday, strttime, endtime, sname) VALUES "
                               "(1, '9999-12-31', '9999-12-31 22:00:00', '9999-12-31 06:00:00', 'Main'), "
                               "(2, '2026-03-10', '2026-03-10 22:00:00', '2026-03-10 06:00:00', 'Main')");
    const QString lastDay = "1|12/31/9999 10:00:00 PM|12/31/9999 6:00:00 AM|Main";
    dialogs.expect("RepairEndtimes", [&](QDialog *dialog) {
        click(dialog, "Repair");
        EXPECT_THAT(rowsOf(dialog, "Grid1"), ElementsAre(lastDay));
        prompter.expect(outsideCalendar);
        click(dialog, "Repair");
        EXPECT_THAT(rowsOf(dialog, "Grid1"), ElementsAre(lastDay));
        click(dialog, "Close");
    });
    trigger("mnuRepairScheduleEntries");
    EXPECT_THAT(rows("SELECT endtime FROM sched ORDER BY schedid"),
                ElementsAre("9999-12-31 06:00:00", "2026-03-11 06:00:00"));
}

} // namespace
} // namespace ombrivel
