#include "durability/SampleShop.h"

#include "admin/Backup.h"
#include "core/DataFile.h"
#include "core/Entry.h"
#include "core/OpenSchedule.h"
#include "core/OptionStore.h"
#include "platform/Folders.h"
#include "schedule/AddEntry.h"
#include "schedulefiles/DefaultSchedule.h"
#include "schedulefiles/ScheduleFiles.h"
#include "support/FixtureRows.h"
#include "tools/AutoSchedule.h"
#include "tools/ScheduleCopy.h"

#include <QDir>

namespace ombrivel {

namespace {

constexpr qint64 mainId = 1;

struct ShiftTimes
{
    const char *name;
    QTime start;
    QTime end;
};

const ShiftTimes shifts[] = {
    {"Breakfast", QTime(6, 0), QTime(14, 0)},
    {"Dinner", QTime(14, 0), QTime(22, 0)},
    {"Night", QTime(22, 0), QTime(6, 0)},
};
const char *const positions[] = {"Cook", "Server", "Host", "Dishwasher"};
const char *const sections[] = {"Kitchen", "Floor", "Patio"};
const char *const lastNames[] = {"O'Hara",     "Lindqvist", "Abara",  "Moreau",  "Zoë 李", "Nakamura",
                                 "Fitzgerald", "Kowalski",  "Haddad", "Brennan", "Okafor", "Duarte"};
const char *const firstNames[] = {"Ann", "Ben", "Chloé", "Dev", "Eli", "Farah", "Gus", "Hana"};
/// Those of a larger staff, beyond the first twenty-four, whose names are all different.
const char *const moreLastNames[] = {"Achterberg", "Bianchi",  "Castellanos", "Dąbrowska",
                                     "Eriksen",    "Ferreira", "Gallagher",   "Horváth",
                                     "Ivanova",    "Jansen",   "Kaur",        "Laurent"};

constexpr int sampleStaff = 24;
constexpr int sampleSlotsPerDay = 10;

QDate firstSampleDay()
{
    return sampleToday().addDays(-8);
}

void addStaff(Database &db, int staff)
{
    for (int index = 0; index < staff; ++index) {
        const QString position = positions[index % std::size(positions)];
        const int more = index - sampleStaff;
        const char *lname = more < 0 ? lastNames[index % std::size(lastNames)]
                                     : moreLastNames[more % std::ssize(moreLastNames)];
        const char *fname = more < 0 ? firstNames[index % std::size(firstNames)]
                                     : firstNames[more / std::ssize(moreLastNames) % std::ssize(firstNames)];
        const qint64 personid = db.InsertRecs(
            "INSERT INTO person (lname, fname, primpos, hourlyrate, hoursperweek, shiftsperweek, skilllevel, "
            "active, empid) VALUES (?, ?, ?, ?, ?, 5, ?, 1, ?)",
            {QString(lname), QString(fname), position, 11.25 + index % 5, index % 3 == 0 ? 0 : 40,
             1 + index % 10, QString::number(1000 + index)});
        if (index % 4 == 1)
            db.InsertRecs("INSERT INTO qualifications (personid, lname, fname, position, hourlyrate, slevel) "
                          "SELECT personid, lname, fname, 'Host', 13.5, 6 FROM person WHERE personid = ?",
                          {personid});
        if (index % 6 == 2)
            db.InsertRecs("INSERT INTO availability SELECT personid, lname, fname, ?, ? FROM person "
                          "WHERE personid = ?",
                          {DayName(sampleToday()), QString("NNNNNNYYYYYYYYYYYYNNNNNN"), personid});
        if (index % 5 == 3)
            db.InsertRecs("INSERT INTO desiredshift (personid, sday, shift, position) VALUES (?, ?, ?, ?)",
                          {personid, 2 + index % 5, QString(shifts[index % 3].name), position});
        if (index % 7 == 4)
            db.InsertRecs(
                "INSERT INTO employeeleave (personid, fullname, typeofleave, sday) "
                "SELECT personid, lname || ', ' || fname, 'Vacation', ? FROM person WHERE personid = ?",
                {sampleToday().addDays(index % 3), personid});
    }
}

void addEntries(Context &context, const QString &sname, int days)
{
    ScheduleWrite write(context, {scheduleKeyNamed(context.db, sname), sname});
    const std::vector<Person> staff = readPersons(context.db, Staff::All);
    const int slotsPerDay = sampleSlotsPerDay * int(staff.size()) / sampleStaff;
    for (int offset = 0; offset < days; ++offset) {
        const QDate day = firstSampleDay().addDays(offset);
        for (int slot = 0; slot < slotsPerDay; ++slot) {
            const ShiftTimes &shift = shifts[slot % std::size(shifts)];
            const TimeSpan span = TimeSpan::onDay(day, shift.start, shift.end);
            Entry entry{.sday = day,
                        .strttime = span.start,
                        .endtime = span.end,
                        .position = positions[slot % std::size(positions)],
                        .shift = shift.name,
                        .section = sections[slot % std::size(sections)],
                        .comment = slot == 0 ? "Deliveries at 7 | sign for them" : "",
                        .sname = sname};
            if (slot % 4 == 3) {
                entry.lname = gs_Unassigned;
            } else {
                const Person &person = staff[(offset * 7 + slot) % staff.size()];
                entry.personid = person.personid;
                entry.lname = person.lname;
                entry.fname = person.fname;
            }
            insertEntry(write, entry);
        }
        FixtureRows(context.db)
            .InsertRecs("INSERT INTO daynote (sday, dailysales, sname) VALUES (?, ?, ?)",
                        {day, 1800 + 37 * offset, sname});
    }
    write.commit();
}

} // namespace

Answer agreeingAnswer(Buttons buttons)
{
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
}

Answer AgreeingPrompter::show(const Message &message)
{
    shown += message.text;
    return agreeingAnswer(message.buttons);
}

QDate sampleToday()
{
    return QDate(2026, 3, 9);
}

void startOn(Context &context, const QString &folder)
{
    Session &session = context.session;
    session.gs_DataLocation = folder;
    session.gs_DBPath = QDir(folder).filePath(dataFileName);
    session.gdt_CurrentDate = sampleToday();
    getoptions(context);
    SetDefaultReportOptions(context.options);
    (void)openSchedule(context, mainId); // Not yet on a fresh file, which the sample shop fills.
}

void fillSampleShop(Context &context, int days, int staff)
{
    Database &db = context.db;
    Transaction transaction(db);
    db.DeleteRecs("DELETE FROM person", {});
    for (const char *position : positions)
        db.InsertRecs("INSERT INTO position VALUES (?, '', 10.5, 16777215)", {QString(position)});
    for (const ShiftTimes &shift : shifts)
        db.InsertRecs("INSERT INTO shift VALUES (?, ?, ?, '')",
                      {QString(shift.name), shift.start, shift.end});
    for (const char *section : sections)
        db.InsertRecs("INSERT INTO section VALUES (?, '')", {QString(section)});
    for (const char *sname : {"Main", "Other"})
        db.InsertRecs("INSERT INTO schedname (schedname, comment) VALUES (?, 'Spring')", {QString(sname)});
    for (int weekday = 1; weekday <= 7; ++weekday)
        for (const char *position : positions)
            FixtureRows(db).InsertRecs("INSERT INTO staffing VALUES (?, 'Dinner', ?, 'Main', ?)",
                                       {weekday, QString(position), 1 + weekday % 3});
    addStaff(db, staff);
    addEntries(context, "Main", days);
    addEntries(context, "Other", days / 2);
    transaction.commit();
    (void)openSchedule(context, mainId);

    // The first week, as the cycle that Get Default Schedule brings back.
    context.session.gdt_CurrentDate = firstSampleDay();
    saveAsDefaultSchedule(context);
    context.session.gdt_CurrentDate = sampleToday();
}

const std::vector<BulkCommand> &bulkCommands()
{
    static const std::vector<BulkCommand> commands{
        {"rebuild",
         [](Context &context, const QString &) {
             RunAutoSchedule(context, {AutoRun::Kind::Rebuild, context.weekOf(sampleToday())});
         }},
        {"fill",
         [](Context &context, const QString &) {
             RunAutoSchedule(context, {AutoRun::Kind::Fill, context.weekOf(sampleToday())});
         }},
        {"copy",
         [](Context &context, const QString &) {
             const DateRange from = context.weekOf(sampleToday());
             copySchedule(context, {.mode = CopyRequest::Mode::Week,
                                    .from = {.schedule = "Main", .date = sampleToday()},
                                    .to = {.schedule = "Other", .date = from.last.addDays(1)}});
         }},
        {"save-as",
         [](Context &context, const QString &) {
             saveScheduleAs(context, {"Other", "Copied"});
         }},
        {"rename", [](Context &context, const QString &) { renameSchedule(context, mainId, {"Spring"}); }},
        {"get-default", [](Context &context, const QString &) { getDefaultSchedule(context); }},
        {"restore", [](Context &context, const QString &folder) { (void)restoreData(context, folder); }},
    };
    return commands;
}

const BulkCommand &bulkCommand(const QString &name)
{
    const auto &commands = bulkCommands();
    const auto found =
        std::ranges::find(commands, name, [](const BulkCommand &command) { return QString(command.name); });
    if (found == commands.end())
        throw std::invalid_argument("no such command");
    return *found;
}

void addOpenSlots(Context &context, int lane, int count, const std::function<void(qint64)> &added)
{
    const DateRange week = context.weekOf(sampleToday());
    for (int index = 0; index < count; ++index) {
        context.session.gdt_CurrentDate = week.first.addDays(index % 7);
        const QTime start(lane % 24, (index / 7) % 60);
        try {
            if (const std::optional<Entry> entry =
                    addToSchedule(context, {unassignedId, gs_Unassigned},
                                  {.start = start,
                                   .end = start.addSecs(30 * 60),
                                   .section = {ItemKind::Section, 0, "Kitchen"}}))
                added(entry->schedid);
        } catch (const ReportedFailure &) {
            // The user has been told, as the command's edge would; the next add is tried all the same.
        }
    }
}

QStringList allStoredRows(Database &db)
{
    QStringList tables;
    db.connection().query("SELECT name FROM sqlite_master WHERE type = 'table' "
                          "AND name NOT IN ('options', 'sqlite_sequence') ORDER BY name",
                          {}, [&](const SqlRow &row) { tables += row.text(0); });
    QStringList lines;
    for (const QString &table : tables) {
        db.connection().query(QString("SELECT '%1', * FROM main.\"%1\" ORDER BY rowid").arg(table), {},
                              [&](const SqlRow &row) {
                                  QStringList fields;
                                  for (int column = 0; column < row.columnCount(); ++column)
                                      fields += row.isNull(column) ? "NULL" : row.text(column);
                                  lines += fields.join('|');
                              });
    }
    return lines;
}

QString integrityOf(Database &db)
{
    QStringList results;
    db.connection().query("PRAGMA integrity_check", {}, [&](const SqlRow &row) { results += row.text(0); });
    return results.join('\n');
}

} // namespace ombrivel
