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

namespace {

/// A field of `person` that the editor and the wizard write, as it is stored.
struct Column
{
    FieldGroup group;
    const char *name;
    /// Nothing where the field is to keep what it holds. A two-digit year of a birth date lies in the hundred
    /// years up to `today`.
    std::optional<SqlValue> (*value)(const EmployeeRecord &, QDate today);
};

template <QString EmployeeRecord::*text>
std::optional<SqlValue> quoted(const EmployeeRecord &record, QDate)
{
    return SqlQuote(record.*text);
}

template <QString EmployeeRecord::*text>
std::optional<SqlValue> day(const EmployeeRecord &record, QDate)
{
    return parseDate(record.*text);
}

std::optional<SqlValue> birthDate(const EmployeeRecord &record, QDate today)
{
    return parseBirthDate(record.dob, today);
}

template <auto field>
std::optional<SqlValue> number(const EmployeeRecord &record, QDate)
{
    return SqlValue(record.*field);
}

constexpr Column columns[] = {
    {FieldGroup::Details, "addr", quoted<&EmployeeRecord::addr>},
    {FieldGroup::Details, "addr2", quoted<&EmployeeRecord::addr2>},
    {FieldGroup::Details, "city", quoted<&EmployeeRecord::city>},
    {FieldGroup::Details, "state", quoted<&EmployeeRecord::state>},
    {FieldGroup::Details, "zip", quoted<&EmployeeRecord::zip>},
    {FieldGroup::Details, "phone", quoted<&EmployeeRecord::phone>},
    {FieldGroup::Details, "pager", quoted<&EmployeeRecord::pager>},
    {FieldGroup::Details, "cellphone", quoted<&EmployeeRecord::cellphone>},
    {FieldGroup::Details, "email", quoted<&EmployeeRecord::email>},
    {FieldGroup::Details, "lnote", quoted<&EmployeeRecord::lnote>},
    {FieldGroup::Details, "empid", quoted<&EmployeeRecord::empid>},
    {FieldGroup::Details, "license", quoted<&EmployeeRecord::license>},
    {FieldGroup::Details, "ssn", quoted<&EmployeeRecord::ssn>},
    {FieldGroup::Details, "active", number<&EmployeeRecord::active>},
    {FieldGroup::Details, "primpos",
     [](const EmployeeRecord &record, QDate) -> std::optional<SqlValue> {
         if (!record.primpos)
             return std::nullopt;
         return SqlQuote(*record.primpos);
     }},
    {FieldGroup::Details, "hourlyrate", number<&EmployeeRecord::hourlyrate>},
    {FieldGroup::Details, "hoursperweek", number<&EmployeeRecord::hoursperweek>},
    {FieldGroup::Details, "shiftsperweek", number<&EmployeeRecord::shiftsperweek>},
    {FieldGroup::Details, "skilllevel", number<&EmployeeRecord::skilllevel>},
    {FieldGroup::Dates, "doh", day<&EmployeeRecord::doh>},
    {FieldGroup::Dates, "dob", birthDate},
    {FieldGroup::Dates, "enddate", day<&EmployeeRecord::enddate>},
};

/// Writes the group's fields of `record`, those only that differ from `shown` when it is given.
void writeGroup(Database &db, FieldGroup group, const EmployeeRecord &record, const EmployeeRecord *shown,
                QDate today = {})
{
    QStringList assigned;
    SqlValues values;
    for (const Column &column : columns) {
        const std::optional<SqlValue> value =
            column.group == group ? column.value(record, today) : std::nullopt;
        if (!value)
            continue;
        if (shown) {
            const std::optional<SqlValue> before = column.value(*shown, today);
            if (before && before->stored() == value->stored())
                continue;
        }
        assigned += QString(column.name) + " = ?";
        values.push_back(*value);
    }
    if (assigned.isEmpty())
        return;
    values.push_back(record.personid);
    db.UdateRecs("UPDATE person SET " + assigned.join(", ") + " WHERE personid = ?", values);
}

} // namespace

void writeDetails(Database &db, const EmployeeRecord &record)
{
    writeGroup(db, FieldGroup::Details, record, nullptr);
}

void writeDates(Database &db, const EmployeeRecord &record, QDate today)
{
    writeGroup(db, FieldGroup::Dates, record, nullptr, today);
}

void writeChangedFields(Database &db, FieldGroup group, const EmployeeRecord &shown,
                        const EmployeeRecord &edited, QDate today)
{
    writeGroup(db, group, edited, &shown, today);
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
