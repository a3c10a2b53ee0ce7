#pragma once

#include "platform/Money.h"

#include <QString>

#include <vector>

namespace ombrivel {

class Database;
struct Options;

/// What scheduling and costing need to know of an employee.
struct Person
{
    qint64 personid = 0;
    QString lname;
    QString fname;
    QString primpos;
    Money hourlyrate; ///< Empty counts as 0, like the three numbers below.
    double hoursperweek = 0;
    double shiftsperweek = 0;
    int skilllevel = 0;
    bool active = true;
};

enum class Staff {
    All,
    Active,
    ActiveAndNamed, ///< Without those whose first or last name is NULL.
};

/// In the order of last name, first name and key.
std::vector<Person> readPersons(Database &db, Staff staff);
std::optional<Person> readPerson(Database &db, qint64 personid);

enum class NameFormat { LastCommaFirst, LastCommaInitial, InitialDotLast, FirstLast, LastOnly };

/// A sample name written in the format. Lists offer these, and `gs_ReportNameFormat` stores one of them.
QString nameFormatSample(NameFormat format);

/// The name in the preferred format; the last name alone when there is no first name.
QString FormatPersonName(const Options &options, const QString &firstName, const QString &lastName);

} // namespace ombrivel
