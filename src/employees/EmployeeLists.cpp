#include "employees/EmployeeLists.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/Person.h"
#include "employees/EmployeeRecord.h"
#include "employees/EmployeeRights.h"
#include "platform/TextOrder.h"

#include <algorithm>

namespace ombrivel {

namespace {

struct StagingTable
{
    const char *name;
    const char *fields;
};

// Each has the fields of its stored counterpart, so that one statement serves both.
constexpr StagingTable stagingTables[] = {
    {"qualificationstemp", "qualid INTEGER PRIMARY KEY, personid INTEGER, lname TEXT, fname TEXT, "
                           "position TEXT COLLATE NOCASE, hourlyrate NUMERIC, slevel INTEGER"},
    {"desiredshifttemp",
     "id INTEGER PRIMARY KEY, personid INTEGER, sday INTEGER, shift TEXT COLLATE NOCASE, position TEXT"},
    {"employeeleavetemp",
     "id INTEGER PRIMARY KEY, personid INTEGER, fullname TEXT, typeofleave TEXT, sday TEXT"},
};

void emptyStagingTables(Database &db)
{
    for (const StagingTable &table : stagingTables)
        db.DeleteRecs(QString("DELETE FROM temp.%1").arg(table.name));
}

/// Says `request` when the choice has not been made.
bool isChosen(Prompter &prompter, const QString &choice, const QString &request)
{
    const bool chosen = !choice.trimmed().isEmpty();
    if (!chosen)
        prompter.inform(request);
    return chosen;
}

} // namespace

Database &EmployeeLists::db() const
{
    return m_context->db;
}

QString EmployeeLists::table(const QString &storedName) const
{
    return m_staged ? "temp." + storedName + "temp" : storedName;
}

void EmployeeLists::deleteRows(const QString &storedName, const QString &condition, SqlValues values) const
{
    if (!requireChangeEmployees(*m_context))
        return;
    values.emplace_back(m_personid);
    db().DeleteRecs("DELETE FROM " + table(storedName) + " WHERE " + condition + " AND personid = ?", values);
}

std::vector<Qualification> EmployeeLists::qualifications() const
{
    return db().OpenRecordsetSql("SELECT qualid, position, slevel, hourlyrate FROM " + table("qualifications")
                                     + " WHERE personid = ? ORDER BY position, qualid",
                                 {m_personid}, [](const SqlRow &row) {
                                     return Qualification{row.id(0), row.NullToEmpty(1),
                                                          row.optional(2, &SqlRow::integer),
                                                          row.optional(3, &SqlRow::money)};
                                 });
}

bool EmployeeLists::addQualification(const QualificationChoice &qualification,
                                     const QString &primaryPosition) const
{
    Prompter &prompter = m_context->prompter;
    if (!requireChangeEmployees(*m_context)
        || !isChosen(prompter, qualification.position.name, "Please select a position."))
        return false;
    const std::optional<QString> chosen = nameNow(qualification.position);
    if (!chosen)
        return false;
    const QString position = SqlQuote(*chosen);
    if (sameText(position, primaryPosition)) {
        prompter.show(
            m_staged ? Message{"The primary position is already set to " + position + '.', "Add New Employee"}
                     : Message{"Primary position is already set to this position.", "Edit Employee"});
        return false;
    }

    const QString rows = table("qualifications");
    const QString sameOne = " WHERE personid = ? AND position = ?";
    const QString question =
        m_staged ? "A qualification entry already exists for this position. Would you like to update it?"
                 : "A qualification entry already exists for this employee and position. Would you like to "
                   "update it?";
    if (db().readNumber("SELECT count(*) FROM " + rows + sameOne, {m_personid, position}) > 0
        && !prompter.confirm(question, Icon::Information))
        return false;

    Transaction transaction(db());
    // A colleague may have renamed or deleted the position while the question was open.
    const std::optional<QString> written = nameNow(qualification.position);
    if (!written)
        return false;
    SqlValues values = {qualification.slevel, qualification.hourlyrate, m_personid, SqlQuote(*written)};
    if (db().UdateRecs("UPDATE " + rows + " SET slevel = ?, hourlyrate = ?" + sameOne, values) == 0) {
        // An employee who is being added takes the name when saved.
        const std::optional<Person> employee = m_staged ? std::nullopt : readPerson(db(), m_personid);
        values.insert(values.end(),
                      {employee ? employee->lname : QString(), employee ? employee->fname : QString()});
        db().InsertRecs("INSERT INTO " + rows
                            + " (slevel, hourlyrate, personid, position, lname, fname) "
                              "VALUES (?, ?, ?, ?, ?, ?)",
                        values);
    }
    transaction.commit();
    return true;
}

void EmployeeLists::deleteQualification(qint64 qualid) const
{
    deleteRows("qualifications", "qualid = ?", {qualid});
}

std::vector<DesiredShift> EmployeeLists::desiredShifts() const
{
    return db().OpenRecordsetSql(
        "SELECT id, sday, shift, position FROM " + table("desiredshift")
            + " WHERE personid = ? ORDER BY sday, id",
        {m_personid}, [](const SqlRow &row) {
            return DesiredShift{row.id(0), row.integer(1), row.NullToEmpty(2), row.NullToEmpty(3)};
        });
}

std::vector<KnownItem> EmployeeLists::desirablePositions(const QString &primaryPosition) const
{
    std::vector<Qualification> held = qualifications();
    if (!m_staged)
        std::ranges::sort(held, {}, &Qualification::qualid);
    const ItemChoices positions(db(), ItemKind::Position);
    std::vector<KnownItem> desirable = {positions.named(primaryPosition)};
    for (const Qualification &qualification : held)
        desirable.push_back(positions.named(qualification.position));
    return desirable;
}

bool EmployeeLists::addDesiredShift(const DesiredShiftChoice &wish) const
{
    Prompter &prompter = m_context->prompter;
    const QString day = weekdayName(wish.sday);
    if (!requireChangeEmployees(*m_context) || !isChosen(prompter, day, "Please select a day.")
        || !isChosen(prompter, wish.shift.name, "Please select a shift.")
        || !isChosen(prompter, wish.position.name, "Please select a position."))
        return false;
    const std::optional<QString> shiftNow = nameNow(wish.shift);
    if (!shiftNow)
        return false;
    const QString shift = SqlQuote(*shiftNow);

    const QString rows = table("desiredshift");
    const QString sameOne = " WHERE personid = ? AND sday = ? AND shift = ?";
    if (db().readNumber("SELECT count(*) FROM " + rows + sameOne, {m_personid, wish.sday, shift}) > 0
        && !prompter.confirm("The desired shift for " + day + ' ' + shift
                                 + " already exists. Would you like to update it?",
                             Icon::Information))
        return true;

    Transaction transaction(db());
    // A colleague may have renamed or deleted either item while the question was open.
    const std::optional<QString> shiftWritten = nameNow(wish.shift);
    const std::optional<QString> position = shiftWritten ? nameNow(wish.position) : std::nullopt;
    if (!position)
        return false;
    const SqlValues values = {SqlQuote(*position), m_personid, wish.sday, SqlQuote(*shiftWritten)};
    if (db().UdateRecs("UPDATE " + rows + " SET position = ?" + sameOne, values) == 0)
        db().InsertRecs("INSERT INTO " + rows + " (position, personid, sday, shift) VALUES (?, ?, ?, ?)",
                        values);
    transaction.commit();
    return true;
}

void EmployeeLists::deleteDesiredShift(qint64 id) const
{
    deleteRows("desiredshift", "id = ?", {id});
}

std::vector<LeaveRun> EmployeeLists::leave() const
{
    const QDate day = m_context->session.gdt_CurrentDate;
    return leaveRuns(
        db().OpenRecordsetSql("SELECT personid, sday, typeofleave FROM " + table("employeeleave")
                                  + " WHERE personid = ? AND sday BETWEEN ? AND ? ORDER BY sday, id",
                              {m_personid, day.addYears(-1), day.addYears(1)}, [](const SqlRow &row) {
                                  return LeaveRow{row.id(0), row.date(1), row.NullToEmpty(2)};
                              }));
}

std::optional<QString> EmployeeLists::fullName() const
{
    if (m_staged)
        return QString();
    const std::optional<Person> person = readPerson(db(), m_personid);
    return person ? std::optional(leaveFullName(person->lname, person->fname)) : std::nullopt;
}

std::optional<QString> EmployeeLists::nameNow(const KnownItem &item) const
{
    std::optional<QString> name = currentName(db(), item);
    if (!name) {
        Prompter &prompter = m_context->prompter;
        db().afterTransaction(
            [&prompter, text = goneText(m_context->session, item)] { prompter.warn(text); });
    }
    return name;
}

bool EmployeeLists::addLeave(DateRange days, const QString &type) const
{
    if (!requireChangeEmployees(*m_context)
        || !isChosen(m_context->prompter, type, "Please select the type of leave.")
        || !requireStorable(m_context->prompter, days))
        return false;
    const std::optional<QString> name = fullName();
    if (!name) {
        m_context->prompter.warn("Employee not found; [Add Employee Leave].");
        return false;
    }

    const QString insertUnlessTaken =
        QString("INSERT INTO %1 (personid, sday, fullname, typeofleave) SELECT ?, ?, ?, ? "
                "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE personid = ? AND sday = ?)")
            .arg(table("employeeleave"));
    Transaction transaction(db());
    for (qint64 offset = 0; offset < days.dayCount(); ++offset) {
        const QDate day = days.first.addDays(offset);
        db().InsertRecs(insertUnlessTaken, {m_personid, day, *name, SqlQuote(type), m_personid, day});
    }
    transaction.commit();
    return true;
}

void EmployeeLists::deleteleavedays(DateRange days) const
{
    deleteRows("employeeleave", "sday BETWEEN ? AND ?", {days.first, days.last});
}

void EmployeeLists::deleteAllLeave() const
{
    if (requireChangeEmployees(*m_context))
        db().DeleteRecs("DELETE FROM " + table("employeeleave") + " WHERE personid = ?", {m_personid});
}

void resetStagedLists(Database &db)
{
    for (const StagingTable &table : stagingTables)
        db.UdateRecs(QString("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)").arg(table.name, table.fields));
    emptyStagingTables(db);
}

void adoptStagedLists(Database &db, const EmployeeRecord &employee)
{
    db.InsertRecs("INSERT INTO qualifications (personid, lname, fname, position, hourlyrate, slevel) "
                  "SELECT ?, ?, ?, position, hourlyrate, slevel FROM temp.qualificationstemp ORDER BY qualid",
                  {employee.personid, SqlQuote(employee.lname), SqlQuote(employee.fname)});
    db.InsertRecs("INSERT INTO desiredshift (personid, sday, shift, position) "
                  "SELECT ?, sday, shift, position FROM temp.desiredshifttemp ORDER BY id",
                  {employee.personid});
    db.InsertRecs("INSERT INTO employeeleave (personid, fullname, typeofleave, sday) "
                  "SELECT ?, ?, typeofleave, sday FROM temp.employeeleavetemp ORDER BY id",
                  {employee.personid, leaveFullName(employee.lname, employee.fname)});
    emptyStagingTables(db);
}

} // namespace ombrivel
