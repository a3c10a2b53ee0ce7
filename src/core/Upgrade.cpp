#include "core/Upgrade.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "core/OptionTable.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

struct Field
{
    const char *table;
    const char *name;
    const char *type;
};

bool exists(SqlConnection &file, const Field &field)
{
    bool found = false;
    file.query(QString("PRAGMA main.table_info(%1)").arg(field.table), {},
               [&](const SqlRow &row) { found |= sameText(row.text(1), QString(field.name)); });
    return found;
}

/// Adds the field unless it exists, in one transaction with what `fill` writes into it.
bool add(
    SqlConnection &file, const Field &field, const std::function<void()> &fill = [] {})
{
    try {
        if (exists(file, field))
            return false;
        file.execute("BEGIN IMMEDIATE");
        file.execute(
            QString("ALTER TABLE main.%1 ADD COLUMN %2 %3").arg(field.table, field.name, field.type));
        fill();
        file.execute("COMMIT");
        return true;
    } catch (const SqlError &) {
        if (file.inTransaction())
            file.execute("ROLLBACK");
        return false;
    }
}

/// Creates the index unless the file has one of that name.
void index(SqlConnection &file, const char *name, const char *table, const char *field)
{
    try {
        bool found = false;
        file.query("SELECT 1 FROM main.sqlite_master WHERE type = 'index' AND name = ?", {QString(name)},
                   [&](const SqlRow &) { found = true; });
        if (!found)
            file.execute(QString("CREATE INDEX main.%1 ON %2 (%3)").arg(name, table, field));
    } catch (const SqlError &) {
        // A file that cannot be written now gets it at a later start.
    }
}

void numberDefaultDays(SqlConnection &file, const QString &weekStartDay)
{
    const QDate first = weekOf(QDate(2006, 1, 1), weekStartDay).first;
    for (int daynum = 1; daynum <= daysPerWeek; ++daynum) {
        const QDate day = first.addDays(daynum - 1);
        file.execute("UPDATE scheddefault SET daynum = ? WHERE sdayname IN (?, ?)",
                     {daynum, DayName(day), QLocale::c().dayName(day.dayOfWeek())});
    }
}

} // namespace

void FixOvernightEndTimes(Database &db)
{
    const QString version = GetOption(db, "gs_versionnumber");
    if (version.isEmpty() || version.startsWith('1'))
        repairEndTimes(db);
}

void UpgradeSchema(Context &context)
{
    SqlConnection &file = context.db.connection();
    add(file, {"daynote", "sname", "TEXT COLLATE NOCASE"});
    add(file, {"daynote", "dailysales", "NUMERIC"});
    add(file, {"desiredshift", "Position", "TEXT COLLATE NOCASE"});
    add(file, {"desiredshifttemp", "Position", "TEXT COLLATE NOCASE"});
    // Without them VACUUM gives the rows new keys, under the windows that hold the old ones.
    index(file, "position_title", "position", "title");
    index(file, "shift_name", "shift", "name");
    index(file, "section_name", "section", "name");
    if (add(file, {"scheddefault", "daynum", "INTEGER"},
            [&] { numberDefaultDays(file, context.options.gs_WeekStartDay); }))
        context.options.gi_defaultschedlength = daysPerWeek;
}

} // namespace ombrivel
