#include "core/Person.h"

#include "core/Database.h"
#include "core/Options.h"

#include <array>

namespace ombrivel {

namespace {

const QString selectPersons =
    QStringLiteral("SELECT personid, lname, fname, primpos, hourlyrate, hoursperweek, "
                   "shiftsperweek, skilllevel, active FROM person ");

Person personFrom(const SqlRow &row)
{
    return {row.id(0),   row.NullToEmpty(1), row.NullToEmpty(2), row.NullToEmpty(3), row.money(4),
            row.real(5), row.real(6),        row.integer(7),     row.boolean(8)};
}

/// In the order of `NameFormat`.
constexpr std::array<QStringView, 5> samples = {u"Rivera, Alex", u"Rivera, A", u"A. Rivera", u"Alex Rivera",
                                                u"Rivera"};

NameFormat formatOf(const QString &sample)
{
    const auto found = std::ranges::find(samples, QStringView(sample));
    return found == samples.end() ? NameFormat::LastCommaFirst : NameFormat(found - samples.begin());
}

QString initialOf(const QString &name)
{
    return name.left(name.front().isHighSurrogate() ? 2 : 1);
}

} // namespace

std::vector<Person> readPersons(Database &db, Staff staff)
{
    QString condition = staff == Staff::All ? "" : "WHERE active <> 0 ";
    if (staff == Staff::ActiveAndNamed)
        condition += "AND lname IS NOT NULL AND fname IS NOT NULL ";
    return db.OpenRecordsetSql(selectPersons + condition + "ORDER BY lname, fname, personid", {}, personFrom);
}

std::optional<Person> readPerson(Database &db, qint64 personid)
{
    return db.readFirst(selectPersons + "WHERE personid = ?", {personid}, personFrom);
}

QString nameFormatSample(NameFormat format)
{
    return samples.at(std::size_t(format)).toString();
}

QString FormatPersonName(const Options &options, const QString &firstName, const QString &lastName)
{
    if (firstName.isEmpty())
        return lastName;
    switch (formatOf(options.gs_ReportNameFormat)) {
    case NameFormat::LastCommaFirst:
        return lastName + ", " + firstName;
    case NameFormat::LastCommaInitial:
        return lastName + ", " + initialOf(firstName);
    case NameFormat::InitialDotLast:
        return initialOf(firstName) + ". " + lastName;
    case NameFormat::FirstLast:
        return firstName + ' ' + lastName;
    case NameFormat::LastOnly:
        break;
    }
    return lastName;
}

} // namespace ombrivel
