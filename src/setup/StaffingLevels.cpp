#include "setup/StaffingLevels.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "core/Workplace.h"
#include "platform/DateFormat.h"
#include "platform/TextOrder.h"

#include <QHash>

namespace ombrivel {

namespace {

bool passes(const QString &name, const std::optional<QString> &wanted)
{
    return !wanted || sameText(name, wanted->trimmed());
}

QStringList narrowed(QStringList names, const std::optional<QString> &wanted)
{
    names.removeIf([&](const QString &name) { return !passes(name, wanted); });
    return names;
}

void gatherDay(Database &db, const QString &sname, QDate day)
{
    db.InsertRecs(
        "INSERT INTO staffing (sday, shift, position, numreq, sname) "
        "SELECT ?, shift.name, position.title, counted.entries, ? "
        "FROM (SELECT shift, position, count(*) AS entries FROM sched WHERE sname = ? AND sday = ? "
        "GROUP BY shift, position) AS counted "
        "JOIN shift ON shift.name = counted.shift JOIN position ON position.title = counted.position",
        {weekdayNumber(day), sname, sname, day});
}

/// The name that the day's schedule has now, read inside the write's transaction: another computer may have
/// renamed or deleted the open schedule. Nothing for a schedule that is not open and no longer exists, whose
/// levels went with it.
std::optional<QString> scheduleNow(Context &context, const StaffingDay &day)
{
    const QString shown = SqlQuote(day.sname);
    if (context.session.hasOpenSchedule() && sameText(shown, SqlQuote(context.session.gs_CurrentSchedule)))
        return SqlQuote(lookUpOpenSchedule(context));
    return scheduleKeyNamed(context.db, shown) != 0 ? std::optional(shown) : std::nullopt;
}

} // namespace

QString Pairs::lack(const QString &noShifts, const QString &noPositions) const
{
    if (shifts.isEmpty())
        return noShifts;
    return positions.isEmpty() ? noPositions : QString();
}

Pairs readPairs(Database &db, const PairFilter &filter)
{
    return {narrowed(shiftNames(db), filter.shift), narrowed(positionTitles(db), filter.position)};
}

std::vector<Level> readStoredLevels(Database &db, const StaffingDay &day, const PairFilter &filter)
{
    std::vector<Level> levels = db.OpenRecordsetSql(
        "SELECT shift, position, numreq FROM staffing WHERE sname = ? AND sday = ? "
        "ORDER BY shift, position, rowid",
        {SqlQuote(day.sname), day.sday}, [](const SqlRow &row) {
            return Level{row.NullToEmpty(0), row.NullToEmpty(1), row.optional(2, &SqlRow::integer)};
        });
    std::erase_if(levels, [&](const Level &level) {
        return !passes(level.shift, filter.shift) || !passes(level.position, filter.position);
    });
    return levels;
}

std::vector<Level> readLevels(Database &db, const StaffingDay &day, const PairFilter &filter)
{
    const Pairs pairs = readPairs(db, filter);
    QHash<std::pair<QString, QString>, int> stored;
    for (const Level &level : readStoredLevels(db, day))
        stored.insert({textKey(level.shift), textKey(level.position)}, level.numreq.value_or(0));

    std::vector<Level> levels;
    for (const QString &shift : pairs.shifts) {
        for (const QString &position : pairs.positions)
            levels.push_back({shift, position, stored.value({textKey(shift), textKey(position)})});
    }
    return levels;
}

bool savestaffingrow(Context &context, const StaffingDay &day, const Level &level)
{
    if (!context.require(Right::StaffLevels))
        return false;
    Database &db = context.db;
    Transaction transaction(db);
    const std::optional<QString> sname = scheduleNow(context, day);
    if (!sname)
        return true;
    const SqlValues values = {level.numreq, *sname, day.sday, SqlQuote(level.shift),
                              SqlQuote(level.position)};
    const qint64 found = db.UdateRecs(
        "UPDATE staffing SET numreq = ? WHERE sname = ? AND sday = ? AND shift = ? AND position = ?", values);
    if (found == 0)
        db.InsertRecs("INSERT INTO staffing (numreq, sname, sday, shift, position) VALUES (?, ?, ?, ?, ?)",
                      values);
    transaction.commit();
    return true;
}

void addmissingstaffing(Context &context, const StaffingDay &day)
{
    Database &db = context.db;
    try {
        if (readPairs(db).empty())
            return;
    } catch (const ReadFailure &) {
        context.prompter.warn("There is a problem loading the staffing information.");
        return;
    }
    Transaction transaction(db);
    const std::optional<QString> shown = scheduleNow(context, day);
    if (!shown)
        return;
    const QString &sname = *shown;
    db.InsertRecs("INSERT INTO staffing (sname, sday, shift, position) SELECT ?, ?, name, title FROM ("
                  "SELECT name, title FROM shift, position WHERE name <> '' AND title <> '' "
                  "EXCEPT SELECT shift, position FROM staffing WHERE sname = ? AND sday = ?)",
                  {sname, day.sday, sname, day.sday});
    db.DeleteRecs("DELETE FROM staffing WHERE sname = ? "
                  "AND NOT (EXISTS (SELECT 1 FROM shift WHERE name = staffing.shift) "
                  "AND EXISTS (SELECT 1 FROM position WHERE title = staffing.position))",
                  {sname});
    transaction.commit();
}

void deleteZeroLevels(Database &db)
{
    db.DeleteRecs("DELETE FROM staffing WHERE numreq = 0");
}

bool gatherLevels(Context &context, const GatheringProgress &progress)
{
    const DateRange week = context.weekOf(context.session.gdt_CurrentDate);
    const QString question = "Staffing requirements will be gathered from the week of "
                             + formatDate(week.first, gs_DailyCaptionDateFormat) + " to "
                             + formatDate(week.last, gs_DailyCaptionDateFormat) + " continue?";
    if (!context.require(Right::StaffLevels) || !followOpenSchedule(context)
        || !context.prompter.confirm(question, Icon::Information))
        return false;

    const Pairs pairs = readPairs(context.db);
    if (pairs.empty()) {
        context.prompter.warn(
            pairs.lack("Get Staffing Levels collects the number of employees needed for each "
                       "position and shift. There are no shifts.",
                       "Get Staffing Levels collects the number of employees needed for each "
                       "position and shift. There are no positions entered."),
            "Set Staffing Levels");
        return false;
    }

    const int stepsPerDay = int(pairs.shifts.size());
    Transaction transaction(context.db);
    const QString sname = SqlQuote(lookUpOpenSchedule(context));
    context.db.DeleteRecs("DELETE FROM staffing WHERE sname = ?", {sname});
    for (int day = 0; day < daysPerWeek; ++day) {
        gatherDay(context.db, sname, week.first.addDays(day));
        if (progress)
            progress((day + 1) * stepsPerDay, daysPerWeek * stepsPerDay);
    }
    transaction.commit();
    return true;
}

} // namespace ombrivel
