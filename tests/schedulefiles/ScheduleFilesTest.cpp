#include "schedulefiles/ScheduleFiles.h"

#include "core/OpenSchedule.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

constexpr qint64 mainId = 1;
constexpr qint64 oldId = 2;

/// "Main" and "Old" each have an entry, a day's sales and a staffing level.
class ScheduleFilesTest : public DataTest
{
protected:
    ScheduleFilesTest()
    {
        addSchedule("Old");
        fill("Main", march(9), 100);
        fill("Old", march(10), 200);
    }

    void fill(const QString &sname, QDate day, int figure)
    {
        addEntry(unassignedId, day, "09:00", "17:00", {.sname = sname});
        addFigures(sname, day, figure);
    }

    void addFigures(const QString &sname, QDate day, int figure)
    {
        FixtureRows(db).InsertRecs("INSERT INTO daynote VALUES (?, ?, ?)", {day, figure, sname});
        FixtureRows(db).InsertRecs("INSERT INTO staffing VALUES (?, 'Day', 'Cook', ?, ?)",
                                   {weekdayNumber(day), sname, figure});
    }

    /// What is stored under exactly this spelling.
    QStringList contentsOf(const QString &sname)
    {
        return rows("SELECT 'entry', sday FROM sched WHERE sname = ?1 COLLATE BINARY UNION ALL "
                    "SELECT 'sales', dailysales FROM daynote WHERE sname = ?1 COLLATE BINARY UNION ALL "
                    "SELECT 'level', numreq FROM staffing WHERE sname = ?1 COLLATE BINARY ORDER BY 1, 2",
                    {sname});
    }

    QStringList names() { return rows("SELECT schedname, comment FROM schedname ORDER BY id"); }

    const QStringList mainContents{"entry|2026-03-09", "level|100", "sales|100"};
};

TEST_F(ScheduleFilesTest, NoCommandAcceptsAReservedOrTakenNameOrAUserWithoutTheRight)
{
    const QStringList before = allRows();
    const auto expectRefusal = [&](const QString &name, const QString &text, const QString &saveAsText) {
        prompter.expect(text);
        EXPECT_FALSE(createSchedule(context, {name}));
        prompter.expect(text);
        EXPECT_FALSE(renameSchedule(context, mainId, {name}));
        prompter.expect(saveAsText, saveAsText.endsWith('?') ? Answer::No : Answer::Ok);
        EXPECT_FALSE(saveScheduleAs(context, {name}));
    };
    const QString undoTaken = "A Schedule with the name *UNDO* already exists.";
    const QString oldTaken = "A Schedule with the name OLD already exists.";
    expectRefusal("  ", "No name was entered.", "Please enter a schedule name.");
    expectRefusal(" *UNDO*", undoTaken, undoTaken);
    expectRefusal("OLD ", oldTaken, oldTaken + " Replace it?");

    becomeUser({Right::Employee});
    expectRefusal("Free", noPermission, noPermission);
    prompter.expect(noPermission);
    EXPECT_FALSE(deleteSchedule(context, oldId));

    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(session.openScheduleName(), "Main");
}

TEST_F(ScheduleFilesTest, AFailureInTheLastWriteChangesNothing)
{
    const QStringList before = allRows();
    refuseWrites("INSERT", "schedname");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(createSchedule(context, {"New"}), ReportedFailure);

    refuseWrites("UPDATE", "staffing");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(renameSchedule(context, mainId, {"New"}), ReportedFailure);

    refuseWrites("INSERT", "daynote");
    prompter.expectStart("A Schedule with the name Old", Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW(saveScheduleAs(context, {"Old"}), ReportedFailure);

    refuseWrites("DELETE", "schedname");
    prompter.expectStart("You are about to delete the Main", Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW(deleteSchedule(context, mainId), ReportedFailure);

    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(session.openScheduleName(), "Main");
}

TEST_F(ScheduleFilesTest, RenamingTakesEntriesSalesAndLevelsAlong)
{
    openNamed(context, "MAIN");
    EXPECT_TRUE(renameSchedule(context, mainId, {" Joe's ", "Downtown"}));
    EXPECT_EQ(contentsOf("Joe's"), mainContents);
    EXPECT_EQ(session.openScheduleName(), "Joe's");

    EXPECT_TRUE(renameSchedule(context, mainId, {"JOE'S", "Downtown"}));
    EXPECT_EQ(contentsOf("JOE'S"), mainContents);

    EXPECT_TRUE(renameSchedule(context, oldId, {"Old", "Last year"}));
    EXPECT_THAT(names(), ElementsAre("JOE'S|Downtown", "Old|Last year"));
    EXPECT_EQ(session.openScheduleName(), "JOE'S");

    prompter.expect("Unable to obtain the schedule name. [Edit Schedule]");
    EXPECT_FALSE(renameSchedule(context, 99, {"Gone"}));
}

TEST_F(ScheduleFilesTest, RenamingDoesNotDoubleFiguresLeftUnderTheNewName)
{
    addFigures("Former", march(9), 7);
    addFigures("Former", march(11), 8);
    EXPECT_TRUE(renameSchedule(context, mainId, {"Former"}));
    EXPECT_THAT(contentsOf("Former"),
                ElementsAre("entry|2026-03-09", "level|8", "level|100", "sales|8", "sales|100"));
}

TEST_F(ScheduleFilesTest, SaveAsCopiesEntriesAndSalesAndOpensTheCopy)
{
    EXPECT_TRUE(saveScheduleAs(context, {" Summer ", "Terrace"}));
    EXPECT_THAT(contentsOf("Summer"), ElementsAre("entry|2026-03-09", "sales|100"));
    EXPECT_EQ(contentsOf("Main"), mainContents);
    EXPECT_THAT(names(), ElementsAre("Main|", "Old|", "Summer|Terrace"));
    EXPECT_EQ(session.openScheduleName(), "Summer");
}

TEST_F(ScheduleFilesTest, SaveAsReplacesEntriesAndSalesUnderTheStoredSpelling)
{
    prompter.expect("A Schedule with the name old already exists. Replace it?", Answer::Yes);
    EXPECT_TRUE(saveScheduleAs(context, {"old", "Not stored"}));
    EXPECT_THAT(contentsOf("Old"), ElementsAre("entry|2026-03-09", "level|200", "sales|100"));
    EXPECT_THAT(names(), ElementsAre("Main|", "Old|"));
    EXPECT_EQ(session.openScheduleName(), "Old");
}

TEST_F(ScheduleFilesTest, SaveAsUnderItsOwnNameCopiesNothingEvenWhenTheNameWasLost)
{
    prompter.expect("A Schedule with the name MAIN already exists. Replace it?", Answer::Yes);
    EXPECT_TRUE(saveScheduleAs(context, {"MAIN"}));
    EXPECT_EQ(contentsOf("Main"), mainContents);

    // Rows whose schedule has lost its name belong to no schedule, and are not taken in as if they did.
    db.DeleteRecs("DELETE FROM schedname WHERE id = ?", {mainId});
    prompter.expect(scheduleGoneText("Main"));
    EXPECT_THROW(saveScheduleAs(context, {"Main", "Again"}), ScheduleGone);
    EXPECT_EQ(contentsOf("Main"), mainContents);
    EXPECT_THAT(names(), ElementsAre("Old|"));
    EXPECT_FALSE(session.hasOpenSchedule());
}

TEST_F(ScheduleFilesTest, DeletingAlwaysAsksAndSaysWhatWouldBeLost)
{
    const std::pair<const char *, QString> cases[] = {
        {"UPDATE sched SET sname = 'Main'", "contains 2 schedule entries entered from 3/9/2026 to 3/10/2026"},
        {"UPDATE sched SET sday = '2026-03-09'", "contains 2 scehdule entries entered on 3/9/2026"},
        {"UPDATE sched SET sday = NULL", "contains 2 schedule entries entered from  to "},
        {"DELETE FROM sched", "does not contain any schedule entries."},
    };
    for (const auto &[change, contents] : cases) {
        FixtureRows(db).UdateRecs(change);
        prompter.expect("You are about to delete the Main Schedule File. This Schedule File " + contents
                            + " Continue?",
                        Answer::No);
        EXPECT_FALSE(deleteSchedule(context, mainId));
    }
    EXPECT_THAT(names(), ElementsAre("Main|", "Old|"));

    breakTable("sched");
    prompter.expectStart(readFailed);
    prompter.expectStart("Unable to delete schedule. ");
    EXPECT_FALSE(deleteSchedule(context, mainId));
}

TEST_F(ScheduleFilesTest, DeletingLeavesNothingBehindEvenOfAScheduleRenamedMeanwhile)
{
    session.gb_ScheduleChanged = true;
    Colleague colleague(context);
    prompter.expectStart("You are about to delete the Old", Answer::Yes).meanwhile([&] {
        renameSchedule(colleague.context, oldId, {"Older"});
    });
    EXPECT_TRUE(deleteSchedule(context, oldId));
    EXPECT_THAT(contentsOf("Older"), IsEmpty());
    EXPECT_EQ(contentsOf("Main"), mainContents);
    EXPECT_EQ(session.openScheduleName(), "Main");

    openNamed(context, "main");
    prompter.expectStart("You are about to delete the Main", Answer::Yes);
    EXPECT_TRUE(deleteSchedule(context, mainId));
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_FALSE(session.hasOpenSchedule());
    EXPECT_FALSE(session.gb_ScheduleChanged);
}

} // namespace
} // namespace ombrivel
