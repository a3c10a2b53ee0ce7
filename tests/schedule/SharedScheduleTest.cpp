#include "core/OpenSchedule.h"
#include "schedule/AddEntry.h"
#include "schedule/Clipboard.h"
#include "schedule/DeleteEntries.h"
#include "schedule/EditEntry.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

// A colleague renames or deletes the open schedule "Main" on another computer, before a command or while its
// question is on the screen. After a rename the command goes on under the new name; after a delete it writes
// nothing and says so once.
class SharedScheduleTest : public DataTest
{
protected:
    SharedScheduleTest()
    {
        // Bob's alerts give the commands a question to put the colleague's change behind.
        setAvailability(bob, march(9), QString(24, 'N'));
    }

    /// "Main" holds Ann's entry, and the clipboard one of Bob's.
    void startOver(qint64 id)
    {
        session.setOpenSchedule({id, "Main"});
        FixtureRows(db).DeleteRecs("DELETE FROM sched");
        const Entry bobs = *readEntry(db, addEntry(bob, march(9), "18:00", "22:00"));
        EXPECT_TRUE(copyEntries(context, {&bobs, 1}));
        FixtureRows(db).DeleteRecs("DELETE FROM sched");
        annsEntry = *readEntry(db, addEntry(ann, march(9), "09:00", "17:00"));
    }

    QStringList shopHolds()
    {
        return rows("SELECT lname, strftime('%H:%M', strttime) FROM sched WHERE sname = 'Shop' "
                    "ORDER BY strttime, schedid");
    }

    struct Command
    {
        const char *name;
        std::function<void()> run;
        QString question; ///< Answered Yes; empty when the command asks nothing.
        QStringList shopHoldsAfterRename;
    };

    const std::vector<Command> commands{
        {"add",
         [this] {
             addToSchedule(context, {unassignedId}, {at("06:00"), at("08:00")});
         },
         {},
         {gs_Unassigned + "|06:00", "Lee|09:00"}},
        {"add after an alert",
         [this] {
             addToSchedule(context, {bob}, {at("06:00"), at("08:00")});
         },
         "Bob O'Hara is not available for that time. Override?",
         {"O'Hara|06:00", "Lee|09:00"}},
        {"paste",
         [this] { pasteEntries(context); },
         "O'Hara, Bob is not available for that time. Override?",
         {"Lee|09:00", "O'Hara|18:00"}},
        {"cut",
         [this] {
             cutEntries(context, {&annsEntry, 1}, CutUndo::Offered);
         },
         {},
         {}},
        {"delete",
         [this] {
             (void)deleteEntries(context, {&annsEntry, 1});
         },
         "Delete schedule entry for Lee, Ann. Start Time - 9:00am ?",
         {}},
        {"edit",
         [this] { saveEditedEntry(context, annsEntry, {.employee = KnownEmployee{bob}}); },
         "Bob O'Hara is not available for that time. Override?",
         {"O'Hara|09:00"}},
    };

    /// Runs the command with the colleague's rename before it, or behind its question.
    void runAfterRename(const Command &command, bool behindQuestion)
    {
        if (!behindQuestion)
            colleagueChanges(Meanwhile::Renamed);
        if (!command.question.isEmpty()) {
            auto &question = prompter.expect(command.question, Answer::Yes);
            if (behindQuestion)
                question.meanwhile([this] { colleagueChanges(Meanwhile::Renamed); });
        }
        runAtEdge(command.run);
    }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
    const qint64 bob = addPerson({.lname = "O'Hara", .fname = "Bob"});
    Entry annsEntry;
};

TEST_F(SharedScheduleTest, AfterARenameEachCommandGoesOnUnderTheNewName)
{
    for (const bool behindQuestion : {false, true}) {
        for (const Command &command : commands) {
            if (behindQuestion && command.question.isEmpty())
                continue;
            SCOPED_TRACE(command.name + QString(behindQuestion ? " behind its question" : ""));
            db.UdateRecs("UPDATE schedname SET schedname = 'Main'");
            startOver(session.openScheduleKey());
            runAfterRename(command, behindQuestion);
            EXPECT_EQ(shopHolds(), command.shopHoldsAfterRename);
            EXPECT_EQ(session.openScheduleName(), "Shop");
            EXPECT_TRUE(std::exchange(session.gb_ScheduleRenamed, false));
            EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
        }
    }
}

TEST_F(SharedScheduleTest, AfterADeleteNoCommandWritesAndTheScheduleIsClosed)
{
    for (const bool behindQuestion : {false, true}) {
        for (const Command &command : commands) {
            if (behindQuestion && command.question.isEmpty())
                continue;
            SCOPED_TRACE(command.name + QString(behindQuestion ? " behind its question" : ""));
            startOver(addSchedule("Main"));
            const QStringList before =
                runAfterMainIsDeleted(command.run, behindQuestion ? command.question : QString());
            EXPECT_EQ(allRows(), before);
            EXPECT_FALSE(session.hasOpenSchedule());
            EXPECT_TRUE(std::exchange(session.gb_ScheduleVanished, false));
            EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
        }
    }
}

// A colleague books the employee for the time after the command's checks and questions, just before its write
// takes the lock: the write finds it under the lock, stores nothing and says what the check would have said.
TEST_F(SharedScheduleTest, ABookingMadeElsewhereJustBeforeTheWriteRefusesItWithTheSameMessage)
{
    struct Case
    {
        const char *name;
        std::function<void()> run;
        QString question; ///< Answered Yes; empty when the command asks nothing.
        QString message;
        QStringList rows;
    };
    const Case cases[] = {
        {"add",
         [this] {
             addToSchedule(context, {bob}, {at("18:00"), at("20:00")});
         },
         "Bob O'Hara is not available for that time. Override?",
         "O'Hara, Bob is aleady scheduled for that time.",
         {"Lee|09:00|17:00", "O'Hara|19:00|21:00"}},
        {"edit",
         [this] {
             saveEditedEntry(context, annsEntry,
                             {.newTimes = TimeSpan::onDay(march(9), at("15:00"), at("19:30")),
                              .position = typed(ItemKind::Position, "Cook")});
         },
         {},
         "Ann Lee is already scheduled for that time.",
         {"Lee|09:00|17:00", "Lee|19:00|21:00"}},
        {"paste",
         [this] { pasteEntries(context); },
         "O'Hara, Bob is not available for that time. Override?",
         "O'Hara, Bob is already scheduled for that time.",
         {"Lee|09:00|17:00", "O'Hara|19:00|21:00"}},
    };
    for (const Case &command : cases) {
        SCOPED_TRACE(command.name);
        startOver(session.openScheduleKey());
        const bool books = QString(command.name) == "edit";
        db.setBeforeWriteLock([&] {
            db.setBeforeWriteLock({});
            Colleague colleague(context);
            FixtureRows(colleague.context.db)
                .InsertRecs(
                    "INSERT INTO sched (personid, lname, fname, sday, strttime, endtime, sname) "
                    "VALUES (?, ?, ?, '2026-03-09', '2026-03-09 19:00:00', '2026-03-09 21:00:00', 'Main')",
                    {books ? ann : bob, books ? "Lee" : "O'Hara", books ? "Ann" : "Bob"});
        });
        if (!command.question.isEmpty())
            prompter.expect(command.question, Answer::Yes);
        prompter.expect(command.message);
        command.run();
        EXPECT_EQ(rows("SELECT lname, strftime('%H:%M', strttime), strftime('%H:%M', endtime) FROM sched "
                       "WHERE sname = 'Main' ORDER BY strttime, schedid"),
                  command.rows);
        db.setBeforeWriteLock({});
    }
}

} // namespace
} // namespace ombrivel
