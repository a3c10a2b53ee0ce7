#include "employees/EntrySearch.h"

#include "core/Context.h"
#include "schedulefiles/Undo.h"

namespace ombrivel {

std::optional<std::vector<Entry>> findEntries(Context &context, const EntrySearch &search)
{
    if (search.days.dayCount() < 1) {
        context.prompter.inform("The start date cannot be greater than the end date.");
        return std::nullopt;
    }
    if (!search.sname)
        ClearUndo(context);

    // The "+" keeps the engine on the employee's index, which is far narrower than the schedule's.
    const QString inSchedule = search.sname ? "+sname = ?" : "sname IS NOT ?";
    return readEntries(context.db,
                       "WHERE personid = ? AND sday BETWEEN ? AND ? AND " + inSchedule
                           + " ORDER BY sday, strttime, schedid",
                       {search.personid, search.days.first, search.days.last,
                        SqlQuote(search.sname.value_or(undoScheduleName))});
}

} // namespace ombrivel
