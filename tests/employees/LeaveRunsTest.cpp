#include "employees/LeaveRuns.h"

#include "support/DataTest.h"

namespace ombrivel {
namespace {

TEST(LeaveRunsTest, AGapATypeARepeatedDayOrAnotherEmployeeStartsANewRun)
{
    const Account account;
    const std::vector<LeaveRow> rows = {
        {1, {}, "Vacation"},
        {1, QDate(2025, 12, 31), "Vacation"},
        {1, QDate(2026, 1, 1), "vacation"},
        {1, march(3), "Vacation"},
        {1, march(4), "Sick"},
        {1, march(4), "Sick"},
        {2, march(5), "Sick"},
    };

    QStringList lines;
    for (const LeaveRun &run : leaveRuns(rows))
        lines += QString("%1|%2|%3").arg(run.personid).arg(run.dateText(), run.typeofleave);
    EXPECT_THAT(lines, ElementsAre("1|Dec 31, 2025 - Jan 01, 2026|Vacation", "1|Mar 03, 2026|Vacation",
                                   "1|Mar 04, 2026|Sick", "1|Mar 04, 2026|Sick", "2|Mar 05, 2026|Sick"));
}

} // namespace
} // namespace ombrivel
