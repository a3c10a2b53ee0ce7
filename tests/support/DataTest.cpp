#include "support/DataTest.h"

#include "core/DataFile.h"
#include "core/OpenSchedule.h"
#include "core/OptionStore.h"
#include "core/OptionTable.h"
#include "platform/Folders.h"
#include "support/FixtureRows.h"

#include <QDir>

namespace ombrivel {

const QString mainIsGone =
    "The schedule 'Main' no longer exists. It may have been deleted on another computer.";

const QString noPermission =
    "You do not have permissions to change the schedule. To change the schedule, restart "
    "Ombrivel and enter the owner password.";

QDate march(int day)
{
    return QDate(2026, 3, 1).addDays(day - 1);
}

QTime at(const char *clockTime)
{
    return QTime::fromString(clockTime, "h:mm");
}

KnownItem typed(ItemKind kind, const QString &name)
{
    return {kind, 0, name};
}

qint64 insertEntry(Database &db, const Entry &entry)
{
    return FixtureRows(db).InsertRecs(
        "INSERT INTO sched (personid, lname, fname, sday, strttime, endtime, position, shift, "
        "section, comment, sname) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {entry.personid, SqlQuote(entry.lname), SqlQuote(entry.fname), entry.sday, entry.strttime,
         entry.endtime, SqlQuote(entry.position), SqlQuote(entry.shift), SqlQuote(entry.section),
         SqlQuote(entry.comment), SqlQuote(entry.sname)});
}

void openNamed(Context &context, const QString &name)
{
    if (name.trimmed().isEmpty()) {
        context.session.closeSchedule();
        return;
    }
    qint64 id = scheduleKeyNamed(context.db, name);
    if (id == 0)
        id = context.db.InsertRecs("INSERT INTO schedname (schedname) VALUES (?)", {SqlQuote(name)});
    context.session.setOpenSchedule({id, SqlQuote(name)});
}

void SaveUndo(Context &context, DateRange days, const QString &undoLabel, Snapshot way, const QString &sname)
{
    qint64 id = scheduleKeyNamed(context.db, sname);
    if (id == 0)
        id = context.db.InsertRecs("INSERT INTO schedname (schedname) VALUES (?)", {SqlQuote(sname)});
    ScheduleWrite write(context, {id, sname});
    SaveUndo(write, days, undoLabel, way);
    write.commit();
}

Colleague::Colleague(const Context &ours)
    : context(prompter, UserSettings(ours.settings.path() + ".colleague"), ours.now)
{
    context.session = ours.session;
    context.session.undo.reset();
    context.options = ours.options;
}

DataTest::DataTest()
    : context(prompter, UserSettings(), [this] { return now; })
{
    QDir().mkpath(account.dataFolder());
    session.gs_DataLocation = account.dataFolder();
    session.gs_DBPath = account.dataFolder() + '/' + dataFileName;
    session.gdt_CurrentDate = now.date();
    QFile::copy(GetSpecialFolder(SpecialFolder::Program) + templateFileName, session.gs_DBPath);
    SetDefaultReportOptions(options);
    prompter.forbidWhile([this] { return db.holdsWriteLock(); });

    // A test's own rows need not survive a power cut.
    FixtureRows(db).executeScript(
        "PRAGMA synchronous = OFF; DELETE FROM person; DELETE FROM sqlite_sequence");
    session.setOpenSchedule({addSchedule("Main"), "Main"});
    SetOption(db, "currentschedule", "Main");
}

qint64 DataTest::addPerson(const Person &person)
{
    return db.InsertRecs(
        "INSERT INTO person (lname, fname, primpos, hourlyrate, hoursperweek, shiftsperweek, "
        "skilllevel, active) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {person.lname, person.fname, person.primpos, person.hourlyrate, person.hoursperweek,
         person.shiftsperweek, person.skilllevel, person.active});
}

void DataTest::addPosition(const QString &title, std::optional<double> baserate, std::optional<int> color)
{
    db.InsertRecs("INSERT INTO position VALUES (?, '', ?, ?)", {title, baserate, color});
}

void DataTest::addShift(const QString &name, const char *start, const char *end)
{
    db.InsertRecs("INSERT INTO shift VALUES (?, ?, ?, '')", {name, at(start), at(end)});
}

void DataTest::addSection(const QString &name)
{
    db.InsertRecs("INSERT INTO section VALUES (?, '')", {name});
}

qint64 DataTest::addSchedule(const QString &name)
{
    return db.InsertRecs("INSERT INTO schedname (schedname, comment) VALUES (?, '')", {name});
}

void DataTest::addQualification(qint64 personid, const QString &position, double hourlyrate, int slevel)
{
    db.InsertRecs("INSERT INTO qualifications (personid, lname, fname, position, hourlyrate, slevel) "
                  "SELECT personid, lname, fname, ?, ?, ? FROM person WHERE personid = ?",
                  {position, hourlyrate, slevel, personid});
}

void DataTest::addDesiredShift(qint64 personid, int weekday, const QString &shift, const QString &position)
{
    db.InsertRecs("INSERT INTO desiredshift (personid, sday, shift, position) VALUES (?, ?, ?, ?)",
                  {personid, weekday, shift, position});
}

void DataTest::addLeave(qint64 personid, QDate day, const QString &type)
{
    db.InsertRecs("INSERT INTO employeeleave (personid, fullname, typeofleave, sday) "
                  "SELECT personid, lname || ', ' || fname, ?, ? FROM person WHERE personid = ?",
                  {type, day, personid});
}

void DataTest::setAvailability(qint64 personid, QDate day, const QString &hours)
{
    db.DeleteRecs("DELETE FROM availability WHERE personid = ? AND sday = ?", {personid, DayName(day)});
    db.InsertRecs(
        "INSERT INTO availability SELECT personid, lname, fname, ?, ? FROM person WHERE personid = ?",
        {DayName(day), hours, personid});
}

qint64 DataTest::addEntry(qint64 personid, QDate day, const char *start, const char *end, Entry more)
{
    const Person person = readPerson(db, personid).value_or(Person{.lname = gs_Unassigned});
    const TimeSpan span = TimeSpan::onDay(day, at(start), at(end));
    more.personid = personid;
    more.sday = day;
    more.strttime = span.start;
    more.endtime = span.end;
    if (more.lname.isNull()) {
        more.lname = person.lname;
        more.fname = person.fname;
    }
    if (more.position.isNull())
        more.position = person.primpos;
    if (more.sname.isNull())
        more.sname = session.openScheduleName();
    return insertEntry(db, more);
}

void DataTest::colleagueChanges(Meanwhile what)
{
    Colleague colleague(context);
    Database &theirs = colleague.context.db;
    Transaction transaction(theirs);
    for (const QString table : {"sched", "daynote", "staffing"}) {
        if (what == Meanwhile::Renamed)
            FixtureRows(theirs).UdateRecs("UPDATE " + table + " SET sname = 'Shop' WHERE sname = 'Main'");
        else
            FixtureRows(theirs).DeleteRecs("DELETE FROM " + table + " WHERE sname = 'Main'");
    }
    if (what == Meanwhile::Renamed)
        theirs.UdateRecs("UPDATE schedname SET schedname = 'Shop' WHERE schedname = 'Main'");
    else
        theirs.DeleteRecs("DELETE FROM schedname WHERE schedname = 'Main'");
    transaction.commit();
}

void DataTest::runAtEdge(const std::function<void()> &command)
{
    lookUpOpenSchedule(context);
    command();
}

QStringList DataTest::runAfterMainIsDeleted(const std::function<void()> &command, const QString &question)
{
    QStringList before;
    const auto deleteMain = [&] {
        colleagueChanges(Meanwhile::Deleted);
        before = allRows();
    };
    if (question.isEmpty())
        deleteMain();
    else
        prompter.expectStart(question, Answer::Yes).meanwhile(deleteMain);
    prompter.expect(mainIsGone);
    try {
        runAtEdge(command);
    } catch (const ScheduleGone &) {
        // A command that has begun to write ends so; one that has not just refuses.
    }
    return before;
}

QStringList DataTest::rowsWithoutSchedule()
{
    QStringList found;
    for (const QString table : {"sched", "daynote", "staffing"}) {
        found +=
            rows(QString("SELECT '%1', sname FROM %1 WHERE sname NOT IN (SELECT schedname FROM schedname) "
                         "AND sname NOT IN ('', ?) ORDER BY rowid")
                     .arg(table),
                 {undoScheduleName});
    }
    return found;
}

QStringList DataTest::rows(const QString &sql, const SqlValues &values)
{
    QStringList lines;
    db.connection().query(sql, values, [&](const SqlRow &row) {
        QStringList fields;
        for (int column = 0; column < row.columnCount(); ++column)
            fields += row.isNull(column) ? "NULL" : row.text(column);
        lines += fields.join('|');
    });
    return lines;
}

QStringList DataTest::allRows()
{
    QStringList lines;
    for (const QString &table : rows("SELECT name FROM sqlite_master WHERE type = 'table' "
                                     "AND name NOT IN ('options', 'sqlite_sequence') ORDER BY name"))
        lines += rows(QString("SELECT '%1', * FROM main.%1 ORDER BY rowid").arg(table));
    return lines;
}

void DataTest::refuseWrites(const QString &statement, const QString &table, const QString &condition)
{
    db.connection().executeScript(
        QString(
            "CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(statement, table, condition));
}

void DataTest::allowWrites()
{
    for (const QString &trigger : rows("SELECT name FROM sqlite_master WHERE type = 'trigger'"))
        db.connection().executeScript("DROP TRIGGER " + trigger);
}

void DataTest::breakTable(const QString &table)
{
    db.connection().executeScript(QString("ALTER TABLE %1 RENAME TO broken_%1").arg(table));
}

void DataTest::becomeUser(std::initializer_list<Right> granted)
{
    const auto has = [&](Right right) { return std::ranges::count(granted, right) > 0; };
    context.rights = {true,
                      has(Right::Schedule),
                      has(Right::EmployeeView),
                      has(Right::Employee),
                      has(Right::Positions),
                      has(Right::Shifts),
                      has(Right::Sections),
                      has(Right::Payroll),
                      has(Right::StaffLevels)};
}

} // namespace ombrivel
