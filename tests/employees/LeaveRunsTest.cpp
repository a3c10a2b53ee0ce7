#include "employees/LeaveRuns.h"

#include "support/DataTest.h"

namespace ombrivel {
namespace {

TEST(LeaveRunsTest, AGapATypeARepeatedDayOrAnotherEmployeeStartsANewRun)
{
    const Account account;
    const std::vector<LeaveRow> rows = {
        {1, 1, {}, "Vacation"},
        {2, 1, QDate(2025, 12, 31), "Vacation"},
        {3, 1, QDate(2026, 1, 1), "vacation"},
        {4, 1, march(3), "Vacation"},
        {5, 1, march(4), "Sick"},
        {6, 1, march(4), "Sick"},
        {7, 2, march(5), "Sick"},
    };
    const std::vector<LeaveRun> runs = leaveRuns(rows);

    QStringList lines;
    for (const LeaveRun &run : runs)
        lines += QString("%1|%2|%3").arg(run.personid).arg(run.dateText(), run.typeofleave);
    ASSERT_THAT(lines, ElementsAre("1|Dec 31, 2025 - Jan 01, 2026|Vacation", "1|Mar 03, 2026|Vacation",
                                   "1|Mar 04, 2026|Sick", "1|Mar 04, 2026|Sick", "2|Mar 05, 2026|Sick"));
    EXPECT_THAT(runs.front().ids, ElementsAre(2, 3));
}

} // namespace
} // namespace ombrivel
