#include "employees/LeaveRuns.h"

#include "platform/DateFormat.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

constexpr QStringView dayPattern = u"mmm dd, yyyy";

bool continues(const LeaveRun &run, const LeaveRow &row)
{
    return row.personid == run.personid && row.sday == run.days.last.addDays(1)
           && sameText(row.typeofleave, run.typeofleave);
}

} // namespace

QString LeaveRun::dateText() const
{
    const QString first = formatDate(days.first, dayPattern);
    return days.first == days.last ? first : first + " - " + formatDate(days.last, dayPattern);
}

std::vector<LeaveRun> leaveRuns(std::span<const LeaveRow> rows)
{
    std::vector<LeaveRun> runs;
    for (const LeaveRow &row : rows) {
        if (!row.sday.isValid())
            continue;
        if (runs.empty() || !continues(runs.back(), row))
            runs.push_back({row.personid, DateRange::oneDay(row.sday), row.typeofleave});
        else
            runs.back().days.last = row.sday;
    }
    return runs;
}

} // namespace ombrivel
