#include "core/OpenSchedule.h"
#include "setup/StaffingLevels.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

// A colleague renames or deletes the open schedule while its staffing levels are being edited.
class SharedStaffingTest : public DataTest
{
protected:
    SharedStaffingTest()
    {
        addShift("Late", "16:00", "23:00");
        addPosition("Cook");
        addEntry(unassignedId, march(9), "16:00", "23:00", {.position = "Cook", .shift = "Late"});
    }

    QStringList levels() { return rows("SELECT sname, sday, numreq FROM staffing ORDER BY rowid"); }

    struct Command
    {
        const char *name;
        std::function<void()> run;
        QStringList levelsAfterRename;
        QString question = {}; ///< The start of it, answered Yes; not asked of a deleted schedule.
    };

    /// The editor shows "Main" on Monday, as it did before the colleague's change.
    /// The editor shows the open schedule on Monday, as it did when it read the day.
    StaffingDay monday() const { return {*session.openSchedule(), 2}; }
    const std::vector<Command> commands{
        {"type a number",
         [this] {
             Level level = readLevels(db, monday()).front();
             level.numreq = 3;
             savestaffingrow(context, monday(), level);
         },
         {"Shop|2|3"}},
        {"give every pair a row", [this] { addmissingstaffing(context, monday()); }, {"Shop|2|NULL"}},
        {"get levels from the schedule",
         [this] { gatherLevels(context); },
         {"Shop|2|1"},
         "Staffing requirements will be gathered"},
    };
};

TEST_F(SharedStaffingTest, LevelsGoUnderTheNewNameAndNotIntoADeletedSchedule)
{
    for (const Command &command : commands) {
        SCOPED_TRACE(command.name);
        colleagueChanges(Meanwhile::Renamed);
        if (!command.question.isEmpty())
            prompter.expectStart(command.question, Answer::Yes);
        runAtEdge(command.run);
        EXPECT_EQ(levels(), command.levelsAfterRename);
        EXPECT_EQ(session.openScheduleName(), "Shop");

        db.UdateRecs("UPDATE schedname SET schedname = 'Main'");
        FixtureRows(db).UdateRecs("UPDATE sched SET sname = 'Main'");
        FixtureRows(db).DeleteRecs("DELETE FROM staffing");
        session.setOpenSchedule({session.openScheduleKey(), "Main"});
    }

    for (const Command &command : commands) {
        SCOPED_TRACE(command.name);
        session.setOpenSchedule({addSchedule("Main"), "Main"});
        const QStringList before = runAfterMainIsDeleted(command.run);
        EXPECT_EQ(allRows(), before);
        EXPECT_FALSE(session.hasOpenSchedule());
        EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
    }
}

} // namespace
} // namespace ombrivel
