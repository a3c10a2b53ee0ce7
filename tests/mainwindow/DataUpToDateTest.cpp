#include "mainwindow/DataUpToDate.h"

#include "core/Entry.h"
#include "core/OptionStore.h"
#include "core/OptionTable.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

using DataUpToDateTest = DataTest;

TEST_F(DataUpToDateTest, AStartWritesWhatIsDueAndNothingOnceItIsDone)
{
    addEntry(unassignedId, march(9), "22:00", "6:00");
    FixtureRows(db).UdateRecs("UPDATE sched SET endtime = '2026-03-09 06:00:00'");
    FixtureRows(db).InsertRecs("INSERT INTO sched (sname) VALUES (?)", {undoScheduleName});
    SetOption(db, "gs_versionnumber", "1.9.3");
    SetOption(db, "DateofLastRun", "3/8/2026");

    prepareData(context);
    EXPECT_THAT(rows("SELECT endtime, sname FROM sched"), ElementsAre("2026-03-10 06:00:00|Main"));
    EXPECT_EQ(GetOption(db, "gs_versionnumber"), session.gs_VersionText);
    EXPECT_EQ(GetOption(db, "DateofLastRun"), "3/9/2026");

    // The run counters change at every start; nothing else needs writing a second time on the same day.
    const qint64 optionCommits = [&] {
        const qint64 before = db.counters().commits;
        getoptions(context);
        return db.counters().commits - before;
    }();
    const QStringList before = allRows();
    const qint64 commitsBefore = db.counters().commits;
    prepareData(context);
    EXPECT_EQ(db.counters().commits - commitsBefore, optionCommits);
    EXPECT_EQ(allRows(), before);
}

} // namespace
} // namespace ombrivel
