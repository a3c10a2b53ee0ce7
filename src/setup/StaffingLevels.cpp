#include "setup/StaffingLevels.h"

#include "core/Calendar.h"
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

void gatherDay(const ScheduleWrite &write, QDate day)
{
    write.insert(
        "INSERT INTO staffing (sday, shift, position, numreq, sname) "
        "SELECT ?, shift.name, position.title, counted.entries, :sname "
        "FROM (SELECT shift, position, count(*) AS entries FROM sched WHERE sname = :sname AND sday = ? "
        "GROUP BY shift, position) AS counted "
        "JOIN shift ON shift.name = counted.shift JOIN position ON position.title = counted.position",
        {weekdayNumber(day), day});
}

/// Whether the level's shift and position are still there under the names that the window showed: either may
/// have been renamed or deleted since, here or on another computer.
bool pairExists(Database &db, const Level &level)
{
    return db.readNumber("SELECT EXISTS (SELECT 1 FROM shift WHERE name = ?) "
                         "AND EXISTS (SELECT 1 FROM position WHERE title = ?)",
                         {SqlQuote(level.shift), SqlQuote(level.position)})
           != 0;
}

/// On the day's schedule, or on the levels kept while none is open.
ScheduleWrite writeOn(Context &context, const StaffingDay &day)
{
    if (day.schedule.id == 0)
        return ScheduleWrite(context, unnamedRows);
    return ScheduleWrite(context, day.schedule);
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
        {day.schedule.name, day.sday}, [](const SqlRow &row) {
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
    ScheduleWrite write = writeOn(context, day);
    Database &db = write.db();
    if (!pairExists(db, level)) {
        context.db.afterTransaction(
            [&context, text = levelNotKeptText(level)] { context.prompter.warn(text); });
        return false;
    }
    const SqlValues values = {level.numreq, day.sday, SqlQuote(level.shift), SqlQuote(level.position)};
    const qint64 found = write.update(
        "UPDATE staffing SET numreq = ? WHERE sname = :sname AND sday = ? AND shift = ? AND position = ?",
        values);
    if (found == 0)
        write.insert(
            "INSERT INTO staffing (numreq, sname, sday, shift, position) VALUES (?, :sname, ?, ?, ?)",
            values);
    write.commit();
    return true;
}

QString levelNotKeptText(const Level &level)
{
    return "The number of employees needed for the shift '" + level.shift + "' in the position '"
           + level.position
           + "' was not kept: that shift or position no longer exists. It may have been renamed or deleted "
             "on another computer.";
}

void addmissingstaffing(Context &context, const StaffingDay &day)
{
    if (!context.require(Right::StaffLevels))
        return;
    Database &db = context.db;
    try {
        if (readPairs(db).empty())
            return;
    } catch (const ReadFailure &) {
        context.prompter.warn("There is a problem loading the staffing information.");
        return;
    }
    ScheduleWrite write = writeOn(context, day);
    write.insert("INSERT INTO staffing (sname, sday, shift, position) SELECT :sname, ?, name, title FROM ("
                 "SELECT name, title FROM shift, position WHERE name <> '' AND title <> '' "
                 "EXCEPT SELECT shift, position FROM staffing WHERE sname = :sname AND sday = ?)",
                 {day.sday, day.sday});
    write.remove("DELETE FROM staffing WHERE sname = :sname "
                 "AND NOT (EXISTS (SELECT 1 FROM shift WHERE name = staffing.shift) "
                 "AND EXISTS (SELECT 1 FROM position WHERE title = staffing.position))");
    write.commit();
}

void deleteZeroLevels(Database &db)
{
    ScheduleRows(db).remove("DELETE FROM staffing WHERE numreq = 0");
}

bool gatherLevels(Context &context, const GatheringProgress &progress)
{
    const DateRange week = context.weekOf(context.session.gdt_CurrentDate);
    const QString question = "Staffing requirements will be gathered from the week of "
                             + formatDate(week.first, gs_DailyCaptionDateFormat) + " to "
                             + formatDate(week.last, gs_DailyCaptionDateFormat) + " continue?";
    if (!context.require(Right::StaffLevels) || !requireStorable(context.prompter, week)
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
    ScheduleWrite write(context);
    write.remove("DELETE FROM staffing WHERE sname = :sname");
    for (int day = 0; day < daysPerWeek; ++day) {
        gatherDay(write, week.first.addDays(day));
        if (progress)
            progress((day + 1) * stepsPerDay, daysPerWeek * stepsPerDay);
    }
    write.commit();
    return true;
}

} // namespace ombrivel
