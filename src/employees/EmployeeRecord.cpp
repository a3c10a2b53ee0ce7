#include "employees/EmployeeRecord.h"

#include "core/Database.h"
#include "platform/DateFormat.h"

namespace ombrivel {

namespace {

EmployeeRecord recordFrom(const SqlRow &row)
{
    return {.personid = row.id(0),
            .lname = row.NullToEmpty(1),
            .fname = row.NullToEmpty(2),
            .addr = row.NullToEmpty(3),
            .addr2 = row.NullToEmpty(4),
            .city = row.NullToEmpty(5),
            .state = row.NullToEmpty(6),
            .zip = row.NullToEmpty(7),
            .phone = row.NullToEmpty(8),
            .pager = row.NullToEmpty(9),
            .cellphone = row.NullToEmpty(10),
            .email = row.NullToEmpty(11),
            .lnote = row.NullToEmpty(12),
            .empid = row.NullToEmpty(13),
            .license = row.NullToEmpty(14),
            .ssn = row.NullToEmpty(15),
            .active = row.boolean(16),
            .doh = formatDate(row.date(17)),
            .dob = formatDate(row.date(18)),
            .enddate = formatDate(row.date(19)),
            .primpos = row.NullToEmpty(20),
            .hourlyrate = row.optional(21, &SqlRow::money),
            .hoursperweek = row.optional(22, &SqlRow::real),
            .shiftsperweek = row.optional(23, &SqlRow::real),
            .skilllevel = row.optional(24, &SqlRow::integer),
            .picfile = row.text(25)};
}

bool isDateOrEmpty(const QString &text)
{
    return text.trimmed().isEmpty() || parseDate(text).isValid();
}

} // namespace

std::optional<EmployeeRecord> readEmployeeRecord(Database &db, qint64 personid)
{
    return db.readFirst(
        "SELECT personid, lname, fname, addr, addr2, city, state, zip, phone, pager, cellphone, "
        "email, lnote, empid, license, ssn, active, doh, dob, enddate, primpos, hourlyrate, "
        "hoursperweek, shiftsperweek, skilllevel, picfile FROM person WHERE personid = ?",
        {personid}, recordFrom);
}

void writeDetails(Database &db, const EmployeeRecord &record)
{
    db.UdateRecs("UPDATE person SET addr = ?, addr2 = ?, city = ?, state = ?, zip = ?, phone = ?, pager = ?, "
                 "cellphone = ?, email = ?, lnote = ?, empid = ?, license = ?, ssn = ?, active = ?, "
                 "primpos = coalesce(?, primpos), hourlyrate = ?, hoursperweek = ?, shiftsperweek = ?, "
                 "skilllevel = ? "
                 "WHERE personid = ?",
                 {SqlQuote(record.addr),
                  SqlQuote(record.addr2),
                  SqlQuote(record.city),
                  SqlQuote(record.state),
                  SqlQuote(record.zip),
                  SqlQuote(record.phone),
                  SqlQuote(record.pager),
                  SqlQuote(record.cellphone),
                  SqlQuote(record.email),
                  SqlQuote(record.lnote),
                  SqlQuote(record.empid),
                  SqlQuote(record.license),
                  SqlQuote(record.ssn),
                  record.active,
                  record.primpos ? SqlValue(SqlQuote(*record.primpos)) : SqlValue(),
                  record.hourlyrate,
                  record.hoursperweek,
                  record.shiftsperweek,
                  record.skilllevel,
                  record.personid});
}

void writeDates(Database &db, const EmployeeRecord &record, QDate today)
{
    db.UdateRecs("UPDATE person SET doh = ?, dob = ?, enddate = ? WHERE personid = ?",
                 {parseDate(record.doh), parseBirthDate(record.dob, today), parseDate(record.enddate),
                  record.personid});
}

bool isNameTaken(Database &db, const EmployeeRecord &record)
{
    return db.readNumber("SELECT count(*) FROM person WHERE coalesce(lname, '') = ? COLLATE NOCASE "
                         "AND coalesce(fname, '') = ? COLLATE NOCASE AND personid <> ?",
                         {SqlQuote(record.lname), SqlQuote(record.fname), record.personid})
           > 0;
}

QString leaveFullName(const QString &lname, const QString &fname)
{
    return SqlQuote(fname.isEmpty() ? lname : lname + ", " + fname);
}

std::optional<FieldFault> findDateFault(const EmployeeRecord &record)
{
    if (!isDateOrEmpty(record.doh))
        return FieldFault{CheckedField::HireDate, "Date of hire is not a valid date."};
    if (!isDateOrEmpty(record.dob))
        return FieldFault{CheckedField::BirthDate, "Date of birth is not a valid date."};
    if (!isDateOrEmpty(record.enddate))
        return FieldFault{CheckedField::EndDate, "Employee end date is not a valid date."};
    return std::nullopt;
}

} // namespace ombrivel
