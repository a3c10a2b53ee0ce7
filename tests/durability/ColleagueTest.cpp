#include "core/DataFile.h"
#include "core/Entry.h"
#include "durability/ComputerProcess.h"
#include "durability/ShopTest.h"
#include "mainwindow/DataUpToDate.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace ombrivel {
namespace {

const QString goneText =
    "The schedule 'Main' no longer exists. It may have been deleted on another computer.";

/// What one computer is to have said and stored once its command has ended.
struct Expected
{
    QStringList told;
    QStringList rows; ///< Of the command's query.
};

/// A writing command on the open schedule "Main", after the steps that it needs.
struct WritingCommand
{
    const char *name;
    const char *command;
    QStringList setup;
    /// The rows that show what it wrote, each as its fields joined by "|".
    QString query;
    /// With "Main" renamed to "Spring" and a new, empty "Main" made.
    Expected afterARename;
    /// With "Main" deleted and a new, empty "Main" made.
    Expected afterADelete;
};

/// How many entries each schedule has on those days, the undo snapshot's aside.
QString entriesPerSchedule(const char *first, const char *last)
{
    return QString("SELECT sname || '|' || count(*) FROM sched WHERE sday BETWEEN '%1' AND '%2' AND sname <> "
                   "'%3' GROUP BY sname ORDER BY sname")
        .arg(first, last, undoScheduleName);
}

const QString monday = entriesPerSchedule("2026-03-09", "2026-03-09");
const QString theWeek = entriesPerSchedule("2026-03-08", "2026-03-14");
const QStringList cannotUndo{"The last change can no longer be undone."};

const Expected gone{{goneText}, {}};

const WritingCommand writingCommands[] = {
    {"Add",
     "add 05:00",
     {},
     "SELECT sname FROM sched WHERE strttime = '2026-03-09 05:00:00'",
     {{}, {"Spring"}},
     gone},
    {"Edit", "edit 0", {}, "SELECT sname FROM sched WHERE comment = 'Edited'", {{}, {"Spring"}}, gone},
    {"Paste",
     "paste",
     {"clip 2", "day 2026-03-10"},
     entriesPerSchedule("2026-03-10", "2026-03-10"),
     {{}, {"Spring|12"}},
     gone},
    {"Cut", "cut 2", {}, monday, {{}, {"Spring|8"}}, gone},
    {"Delete", "delete 2", {}, monday, {{}, {"Spring|8"}}, gone},
    {"DeleteDay", "delete-day", {}, monday, {{}, {}}, gone},
    {"CopyDayIn",
     "copy-day Other - 2026-03-12",
     {"day 2026-03-05"},
     entriesPerSchedule("2026-03-12", "2026-03-12"),
     {{"Copy completed"}, {"Spring|10"}},
     gone},
    {"CopyWeekOut",
     "copy-week - Other 2026-03-15",
     {},
     entriesPerSchedule("2026-03-15", "2026-03-21"),
     {{"Copy completed"}, {"Other|70"}},
     gone},
    {"CopyRange",
     "copy-range - - 2026-03-12",
     {},
     entriesPerSchedule("2026-03-12", "2026-03-14"),
     {{"Copy completed"}, {"Spring|30"}},
     gone},
    {"SaveAs",
     "save-as Copy",
     {},
     entriesPerSchedule("2026-01-01", "2026-12-31"),
     {{}, {"Copy|140", "Other|70", "Spring|140"}},
     {{goneText}, {"Other|70"}}},
    {"Sales",
     "sales 2500",
     {},
     "SELECT sname || '|' || dailysales FROM daynote WHERE sday = '2026-03-09' ORDER BY sname",
     {{}, {"Spring|2500"}},
     gone},
    // The default schedule belongs to no schedule; it keeps its week of entries either way.
    {"SaveDefault",
     "save-default",
     {},
     "SELECT count(*) FROM scheddefault",
     {{}, {"70"}},
     {{goneText}, {"70"}}},
    {"GetDefault", "get-default", {}, theWeek, {{}, {"Spring|70"}}, gone},
    {"Fill",
     "fill",
     {},
     theWeek,
     {{"For the week of Sun Mar 08, 2026 - Sat Mar 14, 2026  12  schedule entries were filled. 2 remain "
       "**Unassigned**."},
      {"Spring|70"}},
     gone},
    {"Rebuild",
     "rebuild",
     {},
     theWeek,
     {{"For the week of Sun Mar 08, 2026 - Sat Mar 14, 2026  67  schedule entries were filled. 3 remain "
       "**Unassigned**."},
      {"Spring|70"}},
     gone},
    {"StaffingLevel",
     "staffing 4",
     {},
     "SELECT sname || '|' || numreq FROM staffing WHERE sday = 2 AND shift = 'Dinner' AND position = 'Cook' "
     "ORDER BY sname",
     {{}, {"Spring|4"}},
     gone},
    {"GatherLevels",
     "gather",
     {},
     "SELECT sname || '|' || count(*) FROM staffing GROUP BY sname ORDER BY sname",
     {{}, {"Spring|70"}},
     gone},
    {"UndoDeleteDay", "undo", {"delete-day"}, monday, {{}, {"Spring|10"}}, {cannotUndo, {}}},
    {"UndoRebuild", "undo", {"rebuild"}, theWeek, {{}, {"Spring|70"}}, {cannotUndo, {}}},
};

void PrintTo(const WritingCommand &writing, std::ostream *out)
{
    *out << writing.command;
}

enum class Colleague { Renames, Deletes };
enum class Moment {
    BeforeTheCommand,
    BetweenQuestionAndWrite,
    /// Inside the command's own code, after its questions and checks, as its write is about to take the lock:
    /// only the write's own lookup and checks can see the colleague's step.
    BeforeItsWrite,
};

void PrintTo(Colleague colleague, std::ostream *out)
{
    *out << (colleague == Colleague::Renames ? "a rename" : "a delete");
}

void PrintTo(Moment moment, std::ostream *out)
{
    const char *const names[] = {"before the command", "at its question", "before its write"};
    *out << names[int(moment)];
}

using Case = std::tuple<WritingCommand, Colleague, Moment>;

/// Then the colleague gives a new schedule the old name, which a write under that name would reach.
QStringList colleaguesActions(Colleague colleague)
{
    return {colleague == Colleague::Renames ? "rename Main Spring" : "drop Main", "create Main"};
}

/// What a data folder holds, once the file has proved sound.
struct Stored
{
    QStringList
        rows; ///< The undo snapshot's aside, whose place is its own affair; schedules without their keys.
    QStringList orphans; ///< Rows of a schedule's tables under a name that no schedule has.
};

/// The rows of `expected` that `rows` lacks, each as often as it lacks them.
QStringList rowsMissingFrom(QStringList rows, const QStringList &expected)
{
    QStringList missing;
    for (const QString &row : expected)
        if (!rows.removeOne(row))
            missing += row;
    return missing;
}

/// One computer works on the schedule "Main" while a colleague renames it or deletes it, and makes a new
/// "Main", before the command or while the command waits at its question. The outcome is the one that the
/// case states, and every row is as after the same work done without the colleague in between.
class ColleagueTest : public ShopTest, public testing::WithParamInterface<Case>
{
protected:
    ColleagueTest()
        : ShopTest(14)
    {
        m_pristine = copyOfData("pristine");
    }

    /// A fresh copy of the shop.
    QString freshFolder(const QString &name)
    {
        const QString folder = account.path(name);
        QDir().mkpath(folder);
        QFile::copy(QDir(m_pristine).filePath(dataFileName), QDir(folder).filePath(dataFileName));
        return folder;
    }

    Stored storedIn(const QString &folder)
    {
        AgreeingPrompter reader;
        Session session;
        session.gs_DBPath = QDir(folder).filePath(dataFileName);
        Database db(reader, session, databasePassword(context.settings));
        EXPECT_EQ(integrityOf(db), "ok") << folder.toStdString();
        Stored stored;
        for (const QString &row : allStoredRows(db)) {
            // Keys of schedules follow the order in which they were made, which the colleague changes.
            if (row.startsWith("schedname|"))
                stored.rows += row.section('|', 2);
            else if (!row.endsWith("|" + undoScheduleName))
                stored.rows += row;
        }
        for (const char *table : {"sched", "daynote", "staffing"})
            stored.orphans += db.readTexts(QString("SELECT DISTINCT '%1 ' || sname FROM %1 WHERE sname <> ? "
                                                   "AND sname NOT IN (SELECT schedname FROM schedname)")
                                               .arg(table),
                                           {undoScheduleName});
        return stored;
    }

    QStringList queried(const QString &folder, const QString &query)
    {
        AgreeingPrompter reader;
        Session session;
        session.gs_DBPath = QDir(folder).filePath(dataFileName);
        Database db(reader, session, databasePassword(context.settings));
        return db.readTexts(query);
    }

    static void runAll(ComputerProcess &computer, const QStringList &commands)
    {
        for (const QString &command : commands)
            EXPECT_EQ(computer.run(command).outcome, "done") << command.toStdString();
    }

    QString m_pristine;
};

TEST_P(ColleagueTest, TheCommandFollowsARenameAndWritesNothingAfterADelete)
{
    const auto &[writing, colleague, moment] = GetParam();

    // Without the colleague in between: the command, then the colleague's action.
    const QString alone = freshFolder("alone");
    Reply expected;
    {
        ComputerProcess computer(alone);
        runAll(computer, writing.setup);
        if (colleague == Colleague::Renames)
            expected = computer.run(writing.command);
        runAll(computer, colleaguesActions(colleague));
    }

    const QString shared = freshFolder("shared");
    Reply reply;
    {
        ComputerProcess computer(shared);
        ComputerProcess other(shared);
        runAll(computer, writing.setup);
        if (moment == Moment::BeforeTheCommand) {
            runAll(other, colleaguesActions(colleague));
            reply = computer.run(writing.command);
        } else if (moment == Moment::BeforeItsWrite) {
            ASSERT_TRUE(computer.holdAtWrite(writing.command).held) << "the command wrote nothing";
            runAll(other, colleaguesActions(colleague));
            reply = computer.go();
        } else {
            ASSERT_TRUE(computer.hold(writing.command).held) << "the command went on without waiting";
            runAll(other, colleaguesActions(colleague));
            reply = computer.go();
        }
    }

    // As the case states it.
    const Expected &stated = colleague == Colleague::Renames ? writing.afterARename : writing.afterADelete;
    EXPECT_EQ(reply.told(), stated.told);
    EXPECT_EQ(queried(shared, writing.query), stated.rows);
    if (colleague == Colleague::Renames) {
        EXPECT_EQ(reply.outcome, expected.outcome);
        EXPECT_EQ(reply.told(), expected.told().replaceInStrings("Main", "Spring"));
        EXPECT_EQ(reply.openSchedule, QString(expected.openSchedule).replace("Main", "Spring"));
    } else if (stated.told == QStringList{goneText}) {
        EXPECT_EQ(reply.openSchedule, "") << "the chooser should open";
    }
    const Stored stored = storedIn(shared);
    EXPECT_THAT(stored.orphans, testing::IsEmpty());
    const QStringList expectedRows = storedIn(alone).rows;
    EXPECT_THAT(rowsMissingFrom(stored.rows, expectedRows), testing::IsEmpty()) << "rows lost or changed";
    EXPECT_THAT(rowsMissingFrom(expectedRows, stored.rows), testing::IsEmpty())
        << "rows written that should not be";
}

std::string caseName(const testing::TestParamInfo<Case> &info)
{
    const auto &[writing, colleague, moment] = info.param;
    const char *const moments[] = {"", "AtItsQuestion", "BeforeItsWrite"};
    return std::string(writing.name) + (colleague == Colleague::Renames ? "AfterARename" : "AfterADelete")
           + moments[int(moment)];
}

INSTANTIATE_TEST_SUITE_P(WritingCommands, ColleagueTest,
                         testing::Combine(testing::ValuesIn(writingCommands),
                                          testing::Values(Colleague::Renames, Colleague::Deletes),
                                          testing::Values(Moment::BeforeTheCommand,
                                                          Moment::BetweenQuestionAndWrite,
                                                          Moment::BeforeItsWrite)),
                         caseName);

/// Two computers book one employee for one hour, the first held just before its write while the second books.
class OneEmployeeTwice : public ShopTest
{
protected:
    OneEmployeeTwice()
        : ShopTest(14)
    {}
};

TEST_F(OneEmployeeTwice, AtMostOneEntryStands)
{
    const qint64 personid = context.db.readNumber("SELECT personid FROM person ORDER BY personid");
    ComputerProcess first(account.dataFolder());
    ComputerProcess second(account.dataFolder());
    for (const QString hour : {"01:00", "02:00", "03:00", "04:00", "23:00"}) {
        SCOPED_TRACE(hour.toStdString());
        const QString book = "book " + hour + ' ' + QString::number(personid);
        ASSERT_TRUE(first.holdAtWrite(book).held);
        const Reply booked = second.run(book);
        EXPECT_EQ(booked.outcome, "done");
        const Reply refused = first.go();
        EXPECT_EQ(refused.outcome, "refused");
        ASSERT_EQ(refused.told().size(), 1);
        EXPECT_TRUE(refused.told().front().endsWith("scheduled for that time."))
            << refused.told().front().toStdString();
        EXPECT_EQ(context.db.readNumber("SELECT count(*) FROM sched WHERE personid = ? AND strttime = ?",
                                        {personid, sampleToday().toString(Qt::ISODate) + ' ' + hour + ":00"}),
                  1);
    }
    EXPECT_EQ(integrityOf(context.db), "ok");
}

/// A start while another computer is in the middle of a write that takes longer than a statement waits.
class StartBesideALongWrite : public ShopTest
{
protected:
    StartBesideALongWrite()
        : ShopTest(14)
    {}

    /// The lines that the starting program has printed so far.
    QStringList linesSoFar(QProcess &program)
    {
        program.waitForReadyRead(100);
        while (program.canReadLine())
            m_lines += QString::fromUtf8(program.readLine()).trimmed();
        return m_lines;
    }

    QStringList m_lines;
};

TEST_F(StartBesideALongWrite, WaitsWithTheBusyPointerAndStartsOnceItEnds)
{
    SqlConnection colleague(context.session.gs_DBPath, context.db.key());
    colleague.executeScript("BEGIN IMMEDIATE");
    colleague.execute("UPDATE sched SET comment = 'Saved as' WHERE sname = 'Main'");

    QProcess program;
    program.setProgram(QCoreApplication::applicationDirPath() + "/durability-computer");
    program.setArguments({account.dataFolder(), "start"});
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < usualLockWait.count() + 2000)
        linesSoFar(program);
    // Nothing said, and its events handled all the while: at least once a second.
    ASSERT_FALSE(m_lines.isEmpty());
    EXPECT_EQ(m_lines.front(), "busy") << "it should still be waiting, with nothing said";
    EXPECT_EQ(m_lines.mid(1), QStringList(m_lines.size() - 1, "tick")) << m_lines.join(" / ").toStdString();
    EXPECT_GE(m_lines.count("tick"), (usualLockWait.count() + 2000) / 1000);
    m_lines.clear();
    colleague.executeScript("COMMIT");

    QElapsedTimer waited;
    waited.start();
    while (!m_lines.contains("ready") && waited.elapsed() < 20'000 && program.state() == QProcess::Running)
        linesSoFar(program);
    EXPECT_EQ(m_lines.filter(QRegularExpression("^(told|failed)")), QStringList());
    ASSERT_TRUE(m_lines.contains("ready"));
    program.write("add 05:00\n");
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(20'000));
    linesSoFar(program);
    EXPECT_EQ(m_lines.filter("stored ").size(), 1) << m_lines.join(" / ").toStdString();
    EXPECT_EQ(integrityOf(context.db), "ok");
}

TEST_F(StartBesideALongWrite, SaysThatAnotherComputerIsStillWritingWhenItsWaitRunsOut)
{
    SqlConnection colleague(context.session.gs_DBPath, context.db.key());
    colleague.executeScript("BEGIN IMMEDIATE");
    colleague.execute("UPDATE sched SET comment = 'Saved as' WHERE sname = 'Main'");

    QProcess program;
    program.setProgram(QCoreApplication::applicationDirPath() + "/durability-computer");
    // The program's own wait is a minute; this one's is shortened.
    program.setArguments({account.dataFolder(), "start", "1500"});
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    ASSERT_TRUE(program.waitForFinished(30'000));
    linesSoFar(program);
    colleague.executeScript("COMMIT");
    m_lines.removeAll("tick");
    EXPECT_EQ(m_lines, QStringList({"busy", "told " + stillWritingText, "end failed"}));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(integrityOf(context.db), "ok");
}

} // namespace
} // namespace ombrivel
