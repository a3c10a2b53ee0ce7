#include "core/OpenSchedule.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"
#include "tools/AutoSchedule.h"
#include "tools/ScheduleCopy.h"

namespace ombrivel {
namespace {

using Mode = CopyRequest::Mode;

CopySide side(const QString &schedule, int first, int days = 1)
{
    return {schedule, march(first), DateRange::starting(march(first), days)};
}

// A colleague renames or deletes a schedule on another computer while the copy or the scheduler works on it.
class SharedScheduleToolsTest : public DataTest
{
protected:
    SharedScheduleToolsTest()
    {
        options.gs_WeekStartDay = "Sunday";
        options.gb_CheckConflictsDuringCopy = false;
        addSchedule("Other");
        addEntry(ann, march(2), "09:00", "17:00", {.sname = "Other"});
        addEntry(unassignedId, march(3), "10:00", "12:00", {.sname = "Other"});
    }

    QStringList entries(const QString &sname)
    {
        return rows("SELECT sday, lname FROM sched WHERE sname = ? ORDER BY sday, schedid", {sname});
    }

    /// Answers the copy's question, with the colleague's change behind it if there is one, and expects
    /// `then`.
    void copy(const CopyRequest &request, const std::function<void()> &meanwhile, const QString &then)
    {
        auto &question = prompter.expectStart("Copy ", Answer::Ok);
        if (meanwhile)
            question.meanwhile(meanwhile);
        prompter.expect(then);
        try {
            copySchedule(context, request);
        } catch (const ReportedFailure &) {
            // As the window's edge would, once the user has been told.
        }
    }

    struct Case
    {
        const char *name;
        CopyRequest request;
        QStringList copied;
    };

    const std::vector<Case> intoMain{
        {"a day", {Mode::Day, side("Other", 2), side("Main", 9)}, {"2026-03-09|Lee"}},
        {"a week",
         {Mode::Week, side("Other", 2), side("Main", 9)},
         {"2026-03-09|Lee", "2026-03-10|**Unassigned**"}},
        {"a range", {Mode::Range, side("Other", 3), side("Main", 11)}, {"2026-03-11|**Unassigned**"}},
    };

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
};

TEST_F(SharedScheduleToolsTest, ACopyIntoTheOpenScheduleGoesUnderItsNewName)
{
    for (const bool behindQuestion : {false, true}) {
        for (const Case &copied : intoMain) {
            SCOPED_TRACE(copied.name + QString(behindQuestion ? " behind its question" : ""));
            const auto rename = [this] { colleagueChanges(Meanwhile::Renamed); };
            if (!behindQuestion)
                rename();
            copy(copied.request, behindQuestion ? rename : std::function<void()>(), "Copy completed");
            EXPECT_EQ(entries("Shop"), copied.copied);
            EXPECT_EQ(session.openScheduleName(), "Shop");
            EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());

            FixtureRows(db).DeleteRecs("DELETE FROM sched WHERE sname = 'Shop'");
            db.UdateRecs("UPDATE schedname SET schedname = 'Main' WHERE schedname = 'Shop'");
            session.setOpenSchedule({session.openScheduleKey(), "Main"});
        }
    }
}

TEST_F(SharedScheduleToolsTest, ACopyIntoADeletedScheduleWritesNothing)
{
    for (const bool behindQuestion : {false, true}) {
        for (const Case &copied : intoMain) {
            SCOPED_TRACE(copied.name + QString(behindQuestion ? " behind its question" : ""));
            session.setOpenSchedule({addSchedule("Main"), "Main"});
            QStringList before;
            const auto deleteMain = [&] {
                colleagueChanges(Meanwhile::Deleted);
                before = allRows();
            };
            if (behindQuestion) {
                copy(copied.request, deleteMain, mainIsGone);
            } else {
                deleteMain();
                prompter.expect(mainIsGone);
                EXPECT_THROW(copySchedule(context, copied.request), ScheduleGone);
            }
            EXPECT_EQ(allRows(), before);
            EXPECT_FALSE(session.hasOpenSchedule());
            EXPECT_TRUE(std::exchange(session.gb_ScheduleVanished, false));
        }
    }

    // Nor into a schedule that is not open: that one stays open.
    session.setOpenSchedule({addSchedule("Main"), "Main"});
    QStringList before;
    addEntry(ann, march(9), "09:00", "17:00");
    copy(
        {Mode::Day, side("Main", 9), side("Other", 16)},
        [&] {
            Colleague colleague(context);
            colleague.context.db.DeleteRecs("DELETE FROM schedname WHERE schedname = 'Other'");
            FixtureRows(colleague.context.db).DeleteRecs("DELETE FROM sched WHERE sname = 'Other'");
            before = allRows();
        },
        "The schedule 'Other' no longer exists. It may have been deleted on another computer.");
    EXPECT_EQ(allRows(), before);
    EXPECT_EQ(session.openScheduleName(), "Main");
    EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
}

/// A colleague renames one end of a copy while the copy's question is on the screen, or, after the dialog has
/// read its lists, deletes it and makes another of its name with rows of its own. The dialog's lists hold the
/// ends by their keys.
struct EndCase
{
    const char *name;
    bool toOther; ///< From "Main" on the 9th to "Other" on the 16th, else from "Other" on the 2nd to "Main"
                  ///< on the 9th.
    const char *colleague;
    QString message;
    QStringList rows; ///< Of every schedule, the undo snapshot's aside.
};

void PrintTo(const EndCase &endCase, std::ostream *out)
{
    *out << endCase.name;
}

const QString renameOther = "UPDATE schedname SET schedname = 'Spring' WHERE schedname = 'Other'; "
                            "UPDATE sched SET sname = 'Spring' WHERE sname = 'Other'";
const QString remakeOther =
    "DELETE FROM sched WHERE sname = 'Other'; DELETE FROM schedname WHERE schedname = 'Other'; "
    "INSERT INTO schedname (schedname) VALUES ('Other'); "
    "INSERT INTO sched (personid, lname, sday, strttime, endtime, sname) VALUES (-1, '**Unassigned**', "
    "'2026-03-16', '2026-03-16 06:00:00', '2026-03-16 08:00:00', 'Other')";
const QString otherIsGone =
    "The schedule 'Other' no longer exists. It may have been deleted on another computer.";

const EndCase endCases[] = {
    {"SourceRenamed",
     false,
     "rename",
     "Copy completed",
     {"Main|2026-03-09|Lee", "Spring|2026-03-02|Lee", "Spring|2026-03-03|**Unassigned**"}},
    {"SourceRemade",
     false,
     "remake",
     otherIsGone,
     {"Main|2026-03-09|Ray", "Other|2026-03-16|**Unassigned**"}},
    {"TargetRenamed",
     true,
     "rename",
     "Copy completed",
     {"Main|2026-03-09|Ray", "Spring|2026-03-02|Lee", "Spring|2026-03-03|**Unassigned**",
      "Spring|2026-03-16|Ray"}},
    {"TargetRemade", true, "remake", otherIsGone, {"Main|2026-03-09|Ray", "Other|2026-03-16|**Unassigned**"}},
};

class ACopysEnds : public SharedScheduleToolsTest, public testing::WithParamInterface<EndCase>
{
};

TEST_P(ACopysEnds, AreFollowedByTheirKeysAndNeverReachAScheduleThatTookAName)
{
    const EndCase &endCase = GetParam();
    const qint64 ray = addPerson({.lname = "Ray", .fname = "Bob"});
    addEntry(ray, march(9), "09:00", "17:00");
    CopySide main = side("Main", 9);
    main.scheduleKey = session.openScheduleKey();
    CopySide other = side("Other", endCase.toOther ? 16 : 2);
    other.scheduleKey = scheduleKeyNamed(db, "Other");
    const CopyRequest request{Mode::Day, endCase.toOther ? main : other, endCase.toOther ? other : main};

    const bool renames = QString(endCase.colleague) == "rename";
    const auto colleaguesStep = [&] {
        Colleague colleague(context);
        FixtureRows(colleague.context.db).executeScript(renames ? renameOther : remakeOther);
    };
    if (renames) {
        copy(request, colleaguesStep, endCase.message);
    } else {
        colleaguesStep();
        prompter.expect(endCase.message);
        EXPECT_THROW(copySchedule(context, request), ScheduleVanished);
    }
    EXPECT_EQ(
        rows("SELECT sname, sday, lname FROM sched WHERE sname <> '*undo*' ORDER BY sname, sday, schedid"),
        endCase.rows);
    EXPECT_EQ(session.openScheduleName(), "Main");
    EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Copies, ACopysEnds, testing::ValuesIn(endCases),
                         [](const testing::TestParamInfo<EndCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(SharedScheduleToolsTest, ACopyTakesTheSourceAsItIsWhenItWrites)
{
    options.gb_CheckConflictsDuringCopy = true;
    setAvailability(ann, march(16), QString(24, 'N'));
    addEntry(ann, march(9), "09:00", "17:00");
    const CopyRequest request{Mode::Day, side("Main", 9), side("Other", 16)};
    const auto copyAfterTheAlert = [&](const std::function<void()> &meanwhile, const QString &askedAgain) {
        prompter.expectStart("Copy schedule from");
        prompter.expectStart("Lee, Ann is not available", Answer::Yes).meanwhile(meanwhile);
        if (!askedAgain.isEmpty())
            prompter.expect(askedAgain, Answer::Yes);
        prompter.expect("Copy completed");
        copySchedule(context, request);
    };

    // While the alert is on the screen, the colleague adds an open slot to the source and changes Ann's
    // times: the alert is given again, about the rows that the copy writes.
    copyAfterTheAlert(
        [this] {
            Colleague colleague(context);
            FixtureRows(colleague.context.db)
                .InsertRecs(
                    "INSERT INTO sched (personid, lname, sday, strttime, endtime, sname) VALUES (-1, "
                    "'**Unassigned**', '2026-03-09', '2026-03-09 06:00:00', '2026-03-09 08:00:00', 'Main')");
            FixtureRows(colleague.context.db)
                .UdateRecs("UPDATE sched SET strttime = '2026-03-09 10:00:00' WHERE lname = 'Lee' "
                           "AND sname = 'Main'");
        },
        "Lee, Ann is not available from 10:00 AM to 05:00 PM on 03/16/2026, Override?");
    EXPECT_THAT(rows("SELECT lname, strttime FROM sched WHERE sname = 'Other' AND sday = '2026-03-16' "
                     "ORDER BY strttime"),
                ElementsAre("**Unassigned**|2026-03-16 06:00:00", "Lee|2026-03-16 10:00:00"));

    // And then renames it.
    copyAfterTheAlert([this] { colleagueChanges(Meanwhile::Renamed); }, {});
    EXPECT_THAT(
        rows("SELECT lname FROM sched WHERE sname = 'Other' AND sday = '2026-03-16' ORDER BY strttime"),
        ElementsAre("**Unassigned**", "Lee"));
    EXPECT_EQ(session.openScheduleName(), "Shop");
}

TEST_F(SharedScheduleToolsTest, TheSchedulerFillsTheRenamedScheduleAndNotADeletedOne)
{
    const qint64 cox = addPerson({.lname = "Cox", .fname = "Jo", .primpos = "Cook", .hoursperweek = 80});
    addDesiredShift(cox, 2, "Any", "");
    addEntry(unassignedId, march(9), "09:00", "17:00", {.position = "Cook", .shift = "Any"});
    for (const AutoRun::Kind kind : {AutoRun::Kind::Fill, AutoRun::Kind::Rebuild}) {
        SCOPED_TRACE(kind == AutoRun::Kind::Fill ? "fill" : "rebuild");
        colleagueChanges(Meanwhile::Renamed);
        const AutoResult result = RunAutoSchedule(context, {kind, DateRange::oneDay(march(9))});
        EXPECT_EQ(result.filled, 1);
        EXPECT_THAT(entries("Shop"), ElementsAre("2026-03-09|Cox"));
        EXPECT_EQ(session.openScheduleName(), "Shop");
        EXPECT_THAT(rowsWithoutSchedule(), IsEmpty());
        FixtureRows(db).UdateRecs(
            "UPDATE sched SET sname = 'Main', personid = -1, lname = '**Unassigned**', fname = '' "
            "WHERE sname = 'Shop'");
        db.UdateRecs("UPDATE schedname SET schedname = 'Main' WHERE schedname = 'Shop'");
        session.setOpenSchedule({session.openScheduleKey(), "Main"});
    }

    colleagueChanges(Meanwhile::Deleted);
    const QStringList before = allRows();
    prompter.expect(mainIsGone);
    EXPECT_THROW(RunAutoSchedule(context, {AutoRun::Kind::Fill, DateRange::oneDay(march(9))}), ScheduleGone);
    EXPECT_EQ(allRows(), before);
    EXPECT_FALSE(session.hasOpenSchedule());
}

} // namespace
} // namespace ombrivel
