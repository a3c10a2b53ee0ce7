#include "core/OpenSchedule.h"
#include "core/OptionTable.h"
#include "schedulefiles/DefaultSchedule.h"
#include "schedulefiles/DeleteDay.h"
#include "schedulefiles/ScheduleFiles.h"
#include "schedulefiles/Undo.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

const QString tooLate = "The last change can no longer be undone.";

// A colleague renames or deletes the open schedule "Main" on another computer.
class SharedScheduleFilesTest : public DataTest
{
protected:
    SharedScheduleFilesTest()
    {
        addEntry(ann, march(9), "09:00", "17:00");
        addEntry(ann, march(10), "22:00", "06:00");
    }

    QStringList entries(const QString &sname)
    {
        return rows("SELECT sday, lname FROM sched WHERE sname = ? ORDER BY sday, schedid", {sname});
    }

    struct Command
    {
        const char *name;
        std::function<void()> run;
        QString question; ///< The start of it; answered Yes.
        std::function<QStringList()> result;
        QStringList resultAfterRename;
    };

    const std::vector<Command> commands{
        {"delete day",
         [this] { deleteCurrentDay(context); },
         "Remove all schedule records for",
         [this] { return entries("Shop"); },
         {"2026-03-10|Lee"}},
        {"save as default",
         [this] { saveAsDefaultSchedule(context); },
         "Sunday is designated",
         [this] { return rows("SELECT sdayname, lname FROM scheddefault ORDER BY rowid"); },
         {"Monday|Lee", "Tuesday|Lee"}},
        {"get default",
         [this] {
             db.InsertRecs("INSERT INTO scheddefault (personid, lname, sdayname, strttime, endtime, daynum) "
                           "VALUES (-1, '**Unassigned**', 'Friday', '08:00:00', '12:00:00', 6)");
             getDefaultSchedule(context);
         },
         "The current default schedule is",
         [this] { return entries("Shop"); },
         {"2026-03-13|**Unassigned**"}},
    };

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
};

TEST_F(SharedScheduleFilesTest, TheLookupFollowsARenameAndClosesADeletedSchedule)
{
    colleagueChanges(Meanwhile::Renamed);
    EXPECT_EQ(lookUpOpenSchedule(context), "Shop");
    EXPECT_EQ(session.openScheduleName(), "Shop");
    EXPECT_TRUE(session.gb_ScheduleRenamed);

    // Only the letter case changed: the same rows, and the name as this program spells it.
    db.UdateRecs("UPDATE schedname SET schedname = 'SHOP'");
    EXPECT_EQ(lookUpOpenSchedule(context), "Shop");

    // Another schedule given the old name later is not the one that was open.
    addSchedule("Main");
    db.DeleteRecs("DELETE FROM schedname WHERE schedname = 'Shop'");
    {
        Transaction transaction(db);
        EXPECT_THROW(lookUpOpenSchedule(context), ScheduleGone);
        // The message waits until the transaction has ended.
        prompter.expect(
            "The schedule 'Shop' no longer exists. It may have been deleted on another computer.");
    }
    EXPECT_FALSE(session.hasOpenSchedule());
    EXPECT_TRUE(session.gb_ScheduleVanished);
    EXPECT_EQ(lookUpOpenSchedule(context), "");
}

TEST_F(SharedScheduleFilesTest, CommandsFollowARenameBeforeThemOrBehindTheirQuestion)
{
    for (const bool behindQuestion : {false, true}) {
        for (const Command &command : commands) {
            SCOPED_TRACE(command.name + QString(behindQuestion ? " behind its question" : ""));
            if (!behindQuestion)
                colleagueChanges(Meanwhile::Renamed);
            auto &question = prompter.expectStart(command.question, Answer::Yes);
            if (behindQuestion)
                question.meanwhile([this] { colleagueChanges(Meanwhile::Renamed); });
            runAtEdge(command.run);
            EXPECT_EQ(command.result(), command.resultAfterRename);
            EXPECT_EQ(session.openScheduleName(), "Shop");
            EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());

            // Back to "Main" with both entries.
            FixtureRows(db).DeleteRecs("DELETE FROM sched");
            db.DeleteRecs("DELETE FROM scheddefault");
            db.UdateRecs("UPDATE schedname SET schedname = 'Main'");
            session.setOpenSchedule({session.openScheduleKey(), "Main"});
            addEntry(ann, march(9), "09:00", "17:00");
            addEntry(ann, march(10), "22:00", "06:00");
        }
    }
}

TEST_F(SharedScheduleFilesTest, CommandsWriteNothingAfterADeleteBeforeThemOrBehindTheirQuestion)
{
    for (const bool behindQuestion : {false, true}) {
        for (const Command &command : commands) {
            SCOPED_TRACE(command.name + QString(behindQuestion ? " behind its question" : ""));
            session.setOpenSchedule({addSchedule("Main"), "Main"});
            addEntry(ann, march(9), "09:00", "17:00");
            const QStringList before =
                runAfterMainIsDeleted(command.run, behindQuestion ? command.question : QString());
            // The default schedule's own row of the test is all that may have come.
            EXPECT_THAT(allRows(), testing::IsSupersetOf(before));
            EXPECT_THAT(rows("SELECT count(*) FROM sched"), ElementsAre("0"));
            EXPECT_THAT(rows("SELECT count(*) FROM scheddefault WHERE lname = 'Lee'"), ElementsAre("0"));
            EXPECT_FALSE(session.hasOpenSchedule());
            EXPECT_TRUE(std::exchange(session.gb_ScheduleVanished, false));
            db.DeleteRecs("DELETE FROM scheddefault");
        }
    }
}

TEST_F(SharedScheduleFilesTest, UndoRestoresUnderTheNewNameAndNotIntoADeletedSchedule)
{
    prompter.expect("Remove all schedule records for 3/9/2026?", Answer::Yes);
    ASSERT_TRUE(deleteCurrentDay(context));
    colleagueChanges(Meanwhile::Renamed);
    EXPECT_TRUE(RestoreUndo(context));
    EXPECT_THAT(entries("Shop"), ElementsAre("2026-03-09|Lee", "2026-03-10|Lee"));
    EXPECT_EQ(session.openScheduleName(), "Shop");
    EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());

    // Deleted, and even a new schedule of the same name does not take the rows.
    prompter.expect("Remove all schedule records for 3/9/2026?", Answer::Yes);
    ASSERT_TRUE(deleteCurrentDay(context));
    db.UdateRecs("UPDATE schedname SET schedname = 'Main'");
    session.setOpenSchedule({session.openScheduleKey(), "Main"});
    colleagueChanges(Meanwhile::Deleted);
    addSchedule("Main");
    const QStringList before = allRows();
    prompter.expect(tooLate);
    EXPECT_FALSE(RestoreUndo(context));
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.undo);
}

TEST_F(SharedScheduleFilesTest, RenameAndDeleteLeaveNoSnapshotForANameThatNoScheduleHas)
{
    const qint64 mainId = session.openScheduleKey();
    prompter.expect("Remove all schedule records for 3/9/2026?", Answer::Yes);
    ASSERT_TRUE(deleteCurrentDay(context));
    ASSERT_TRUE(renameSchedule(context, mainId, {"Shop"}));
    EXPECT_TRUE(RestoreUndo(context));
    EXPECT_THAT(entries("Shop"), ElementsAre("2026-03-09|Lee", "2026-03-10|Lee"));

    // Our own delete is of a schedule whose snapshot a colleague took.
    Colleague colleague(context);
    colleague.prompter.expect("Remove all schedule records for 3/9/2026?", Answer::Yes);
    ASSERT_TRUE(deleteCurrentDay(colleague.context));
    prompter.expectStart("You are about to delete the Shop", Answer::Yes);
    ASSERT_TRUE(deleteSchedule(context, mainId));
    addSchedule("Shop");
    colleague.prompter.expect(tooLate);
    EXPECT_FALSE(RestoreUndo(colleague.context));
    EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
    EXPECT_THAT(entries("Shop"), IsEmpty());
}

TEST_F(SharedScheduleFilesTest, ARenameCarriesTheScheduleThatTheNextStartOpens)
{
    // A computer whose run ended without its exit left "Old" to be opened next.
    const qint64 oldId = addSchedule("Old");
    SetOption(db, "currentschedule", "old");
    ASSERT_TRUE(renameSchedule(context, oldId, {"Older"}));
    EXPECT_EQ(GetOption(db, "currentschedule"), "Older");

    ASSERT_TRUE(renameSchedule(context, session.openScheduleKey(), {"Shop"}));
    EXPECT_EQ(GetOption(db, "currentschedule"), "Older");
}

TEST_F(SharedScheduleFilesTest, SaveAsCopiesTheRenamedScheduleAndNothingOfADeletedOne)
{
    colleagueChanges(Meanwhile::Renamed);
    EXPECT_TRUE(saveScheduleAs(context, {"Copy"}));
    EXPECT_THAT(entries("Copy"), ElementsAre("2026-03-09|Lee", "2026-03-10|Lee"));
    EXPECT_EQ(session.openScheduleName(), "Copy");

    FixtureRows(db).DeleteRecs("DELETE FROM sched WHERE sname = 'Copy'");
    db.DeleteRecs("DELETE FROM schedname WHERE schedname = 'Copy'");
    const QStringList before = allRows();
    prompter.expect("The schedule 'Copy' no longer exists. It may have been deleted on another computer.");
    EXPECT_THROW(saveScheduleAs(context, {"Again"}), ScheduleGone);
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.hasOpenSchedule());
}

} // namespace
} // namespace ombrivel
