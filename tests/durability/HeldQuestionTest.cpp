#include "core/Entry.h"
#include "durability/ComputerProcess.h"
#include "durability/ShopTest.h"

#include <gmock/gmock.h>

namespace ombrivel {
namespace {

const QString goneText =
    "The schedule 'Main' no longer exists. It may have been deleted on another computer.";

enum class Colleague { Renames, Deletes };

/// What one computer is to see and store after the colleague's step.
struct Outcome
{
    QStringList told;
    QString openSchedule;
    QStringList rows; ///< Of the case's query.
};

/// A command on the open schedule "Main" that asks a question, at which it waits while a colleague renames
/// "Main" to "Spring" or deletes it, and then makes a new, empty "Main".
struct HeldQuestion
{
    const char *name;
    QStringList setup;
    const char *command;
    int questionNumber; ///< The question at which it waits, counted from 1.
    const char *question;
    /// The rows that show what the command wrote, each as its fields joined by "|".
    const char *query;
    Outcome afterARename;
    Outcome afterADelete;
};

void PrintTo(const HeldQuestion &held, std::ostream *out)
{
    *out << held.command;
}

// Of the sample shop on its Monday, March 9: employee 7 works 06:00 to 14:00; 4 is not available before
// 06:00; 20 is on leave. The fixture makes employee 2, who works on Saturday the 7th from 06:00 to 14:00,
// take leave on Monday, and 23, who works the same hours, unavailable all Monday.
const HeldQuestion heldQuestions[] = {
    {"DoubleShiftAlert",
     {},
     "book 16:00 7",
     1,
     "Employee is already scheduled for 08.00 hours today. Continue?",
     "SELECT sname FROM sched WHERE personid = 7 AND sday = '2026-03-09' ORDER BY strttime",
     {{}, "Spring", {"Spring", "Spring"}},
     {{goneText}, "", {}}},
    {"AddAvailability",
     {},
     "book 02:00 4",
     1,
     "Chloé Abara is not available for that time. Override?",
     "SELECT sname || '|' || strttime FROM sched WHERE personid = 4 AND sday = '2026-03-09'",
     {{}, "Spring", {"Spring|2026-03-09 02:00:00"}},
     {{goneText}, "", {}}},
    {"AddLeave",
     {},
     "book 10:00 20",
     1,
     "Chloé Fitzgerald is scheduled for leave that day. Override?",
     "SELECT sname || '|' || strttime FROM sched WHERE personid = 20 AND strttime = '2026-03-09 10:00:00'",
     {{}, "Spring", {"Spring|2026-03-09 10:00:00"}},
     {{goneText}, "", {}}},
    {"PasteLeave",
     {"day 2026-03-07", "clip 10", "day 2026-03-09"},
     "paste",
     2,
     "O'Hara, Ann is scheduled for leave that day. Override?",
     "SELECT sname || '|' || personid FROM sched WHERE sday = '2026-03-09' AND personid IN (2, 23) ORDER BY "
     "personid",
     {{}, "Spring", {"Spring|2", "Spring|23"}},
     {{goneText}, "", {}}},
    {"PasteAvailability",
     {"day 2026-03-07", "clip 10", "day 2026-03-09"},
     "paste",
     1,
     "Brennan, Farah is not available for that time. Override?",
     "SELECT sname || '|' || personid FROM sched WHERE sday = '2026-03-09' AND personid IN (2, 23) ORDER BY "
     "personid",
     {{}, "Spring", {"Spring|2", "Spring|23"}},
     {{goneText}, "", {}}},
    {"CopyLeave",
     {"day 2026-03-07"},
     "copy-day - - 2026-03-09",
     2,
     "O'Hara, Ann is scheduled for leave on 03/09/2026, Override?",
     "SELECT sname || '|' || personid FROM sched WHERE sday = '2026-03-09' AND personid IN (2, 23) ORDER BY "
     "personid",
     {{"Copy completed"}, "Spring", {"Spring|2", "Spring|23"}},
     {{goneText}, "", {}}},
    {"CopyAvailability",
     {"day 2026-03-07"},
     "copy-day - - 2026-03-09",
     3,
     "Brennan, Farah is not available from 06:00 AM to 02:00 PM on 03/09/2026, Override?",
     "SELECT sname || '|' || personid FROM sched WHERE sday = '2026-03-09' AND personid IN (2, 23) ORDER BY "
     "personid",
     {{"Copy completed"}, "Spring", {"Spring|2", "Spring|23"}},
     {{goneText}, "", {}}},
    {"SaveAsReplace",
     {},
     "save-as Other",
     1,
     "A Schedule with the name Other already exists. Replace it?",
     "SELECT sname || '|' || count(*) FROM sched WHERE sname IN ('Main', 'Spring', 'Other') GROUP BY sname "
     "ORDER BY sname",
     {{}, "Other", {"Other|140", "Spring|140"}},
     {{goneText}, "", {"Other|70"}}},
};

using Case = std::tuple<HeldQuestion, Colleague>;

/// Two computers on one data folder, each a program of its own; the first waits at its question, inside its
/// own code, while the second acts.
class HeldQuestionTest : public ShopTest, public testing::WithParamInterface<Case>
{
protected:
    HeldQuestionTest()
        : ShopTest(14)
    {
        Database &db = context.db;
        db.InsertRecs("INSERT INTO employeeleave (personid, fullname, typeofleave, sday) "
                      "SELECT personid, lname || ', ' || fname, 'Vacation', '2026-03-09' FROM person "
                      "WHERE personid = 2");
        db.InsertRecs("INSERT INTO availability SELECT personid, lname, fname, 'Monday', ? FROM person "
                      "WHERE personid = 23",
                      {QString(24, 'N')});
    }
};

TEST_P(HeldQuestionTest, TheWriteFollowsARenameAndWritesNothingAfterADelete)
{
    const auto &[held, colleague] = GetParam();
    const Outcome &expected = colleague == Colleague::Renames ? held.afterARename : held.afterADelete;
    Reply reply;
    {
        ComputerProcess computer(account.dataFolder());
        ComputerProcess other(account.dataFolder());
        for (const QString &step : held.setup)
            ASSERT_EQ(computer.run(step).outcome, "done") << step.toStdString();
        const Reply asked = computer.holdAtQuestion(held.questionNumber, held.command);
        ASSERT_TRUE(asked.held) << asked.lines.join(" / ").toStdString();
        EXPECT_EQ(asked.linesOf("asked").value(held.questionNumber - 1), held.question);
        for (const QString step :
             {colleague == Colleague::Renames ? "rename Main Spring" : "drop Main", "create Main"})
            ASSERT_EQ(other.run(step).outcome, "done") << step.toStdString();
        reply = computer.go();
    }
    EXPECT_EQ(reply.told(), expected.told);
    EXPECT_EQ(reply.openSchedule, expected.openSchedule);
    EXPECT_EQ(context.db.readTexts(held.query), expected.rows);
    EXPECT_THAT(context.db.readTexts("SELECT DISTINCT sname FROM sched WHERE sname NOT IN "
                                     "(SELECT schedname FROM schedname) AND sname <> ?",
                                     {undoScheduleName}),
                testing::IsEmpty());
    EXPECT_EQ(integrityOf(context.db), "ok");
}

INSTANTIATE_TEST_SUITE_P(Questions, HeldQuestionTest,
                         testing::Combine(testing::ValuesIn(heldQuestions),
                                          testing::Values(Colleague::Renames, Colleague::Deletes)),
                         [](const testing::TestParamInfo<Case> &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == Colleague::Renames ? "AfterARename"
                                                                                     : "AfterADelete");
                         });

} // namespace
} // namespace ombrivel
