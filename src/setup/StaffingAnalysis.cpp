#include "setup/StaffingAnalysis.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "platform/TextOrder.h"

#include <QHash>

namespace ombrivel {

namespace {

using NumberByPair = QHash<std::pair<QString, QString>, int>;

/// By the `textKey` of each name.
NumberByPair countScheduled(Database &db, const QString &sname, QDate day)
{
    NumberByPair counts;
    db.forEachRow(
        "SELECT shift, position, count(*) FROM sched WHERE sname = ? AND sday = ? AND personid <> ? "
        "GROUP BY shift, position",
        {SqlQuote(sname), day, unassignedId}, [&](const SqlRow &row) {
            counts.insert({textKey(row.text(0)), textKey(row.text(1))}, row.integer(2));
        });
    return counts;
}

} // namespace

Staffed PairAnalysis::outcome() const
{
    if (scheduled == needed)
        return Staffed::Exactly;
    return scheduled > needed ? Staffed::Over : Staffed::Under;
}

std::vector<PairAnalysis> loadanalysis(Context &context, QDate day, const PairFilter &filter)
{
    const Pairs pairs = readPairs(context.db, filter);
    if (pairs.empty()) {
        context.prompter.warn(
            pairs.lack("Analyze Staffing Levels examines the number of employees needed for "
                       "each position and shift. There are no shifts.",
                       "Analyze Staffing Levels examines the number of employees needed for "
                       "each position and shift. There are no positions entered."),
            "Analyze Staffing");
        return {};
    }

    const QString sname = context.session.openScheduleName();
    NumberByPair needed; // A level counts only under the exact spelling of its names.
    const StaffingDay staffingDay{context.session.openSchedule().value_or(KnownSchedule{}),
                                  weekdayNumber(day)};
    for (const Level &level : readStoredLevels(context.db, staffingDay))
        needed.insert({level.shift.name, level.position.name}, level.numreq.value_or(0));
    const NumberByPair scheduled = countScheduled(context.db, sname, day);

    std::vector<PairAnalysis> analysis;
    for (const KnownItem &shift : pairs.shifts) {
        for (const KnownItem &position : pairs.positions) {
            analysis.push_back({shift.name, position.name, needed.value({shift.name, position.name}),
                                scheduled.value({textKey(shift.name), textKey(position.name)})});
        }
    }
    return analysis;
}

} // namespace ombrivel
