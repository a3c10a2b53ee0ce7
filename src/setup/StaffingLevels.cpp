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

/// An item chosen by key is that item under any name; one without a key, or a row of a name that no item
/// has, goes by its name.
bool passes(const KnownItem &item, const std::optional<KnownItem> &wanted)
{
    if (!wanted)
        return true;
    if (wanted->isListed() && item.isListed())
        return item.key == wanted->key;
    return sameText(item.name, wanted->name.trimmed());
}

std::vector<KnownItem> narrowed(std::vector<KnownItem> items, const std::optional<KnownItem> &wanted)
{
    std::erase_if(items, [&](const KnownItem &item) { return !passes(item, wanted); });
    return items;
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
    if (shifts.empty())
        return noShifts;
    return positions.empty() ? noPositions : QString();
}

Pairs readPairs(Database &db, const PairFilter &filter)
{
    return {narrowed(ItemChoices(db, ItemKind::Shift).items(), filter.shift),
            narrowed(ItemChoices(db, ItemKind::Position).items(), filter.position)};
}

std::vector<Level> readStoredLevels(Database &db, const StaffingDay &day, const PairFilter &filter)
{
    std::vector<Level> levels = db.OpenRecordsetSql(
        "SELECT (SELECT rowid FROM shift WHERE name = staffing.shift ORDER BY rowid LIMIT 1), shift, "
        "(SELECT rowid FROM position WHERE title = staffing.position ORDER BY rowid LIMIT 1), position, "
        "numreq FROM staffing WHERE sname = ? AND sday = ? ORDER BY shift, position, rowid",
        {day.schedule.name, day.sday}, [](const SqlRow &row) {
            return Level{{ItemKind::Shift, row.isNull(0) ? 0 : row.id(0), row.NullToEmpty(1)},
                         {ItemKind::Position, row.isNull(2) ? 0 : row.id(2), row.NullToEmpty(3)},
                         row.optional(4, &SqlRow::integer)};
        });
    std::erase_if(levels, [&](const Level &level) {
        return !passes(level.shift, filter.shift) || !passes(level.position, filter.position);
    });
    return levels;
}

std::vector<Level> readLevels(Database &db, const StaffingDay &day, const PairFilter &filter)
{
    const Pairs pairs = readPairs(db, filter);
    // The pairs have their keys already.
    QHash<std::pair<QString, QString>, int> stored;
    db.forEachRow("SELECT shift, position, numreq FROM staffing WHERE sname = ? AND sday = ? "
                  "ORDER BY shift, position, rowid",
                  {day.schedule.name, day.sday}, [&](const SqlRow &row) {
                      stored.insert({textKey(row.NullToEmpty(0)), textKey(row.NullToEmpty(1))},
                                    row.isNull(2) ? 0 : row.integer(2));
                  });

    std::vector<Level> levels;
    for (const KnownItem &shift : pairs.shifts) {
        for (const KnownItem &position : pairs.positions)
            levels.push_back({shift, position, stored.value({textKey(shift.name), textKey(position.name)})});
    }
    return levels;
}

bool savestaffingrow(Context &context, const StaffingDay &day, const Level &level)
{
    if (!context.require(Right::StaffLevels))
        return false;
    ScheduleWrite write = writeOn(context, day);
    Database &db = write.db();
    // Either may have been renamed or deleted since the window read it, in this program or on another
    // computer. A row of a name that no item had when the window read it names nothing to store under.
    const auto nameNow = [&db](const KnownItem &item) {
        return item.isListed() ? currentName(db, item) : std::nullopt;
    };
    const std::optional<QString> shift = nameNow(level.shift);
    const std::optional<QString> position = nameNow(level.position);
    if (!shift || !position) {
        context.db.afterTransaction(
            [&context, text = levelNotKeptText(context.session, level, !shift, !position)] {
                context.prompter.warn(text);
            });
        return false;
    }
    const SqlValues values = {level.numreq, day.sday, *shift, *position};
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

QString levelNotKeptText(const Session &session, const Level &level, bool shiftGone, bool positionGone)
{
    QString text = "The number of employees needed for the shift '" + level.shift.name + "' in the position '"
                   + level.position.name + "' was not kept.";
    if (shiftGone)
        text += ' ' + goneText(session, level.shift);
    if (positionGone)
        text += ' ' + goneText(session, level.position);
    return text;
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
