#pragma once

#include "platform/Money.h"

#include <QString>

#include <optional>

namespace ombrivel {

class Database;

/// A row of `person` as the editor and the wizard show it.
struct EmployeeRecord
{
    qint64 personid = 0;
    QString lname; ///< Without outer blanks, like the first name.
    QString fname;

    QString addr;
    QString addr2;
    QString city;
    QString state;
    QString zip;
    QString phone;
    QString pager;
    QString cellphone;
    QString email;
    QString lnote;
    QString empid;
    QString license;
    QString ssn;
    bool active = true;

    // As typed, so not necessarily dates. "" is no date.
    QString doh;
    QString dob;
    QString enddate;

    std::optional<QString> primpos; ///< Without one, the stored position stays.
    std::optional<Money> hourlyrate;
    std::optional<double> hoursperweek;
    std::optional<double> shiftsperweek;
    std::optional<int> skilllevel;

    QString picfile;
};

std::optional<EmployeeRecord> readEmployeeRecord(Database &db, qint64 personid);

/// Stores everything but the name, the dates and the picture.
void writeDetails(Database &db, const EmployeeRecord &record);
/// Stores the dates; a date of birth typed with two digits of the year lies in the hundred years to `today`.
void writeDates(Database &db, const EmployeeRecord &record, QDate today);

/// The fields that those two store.
enum class FieldGroup { Details, Dates };
/// Stores the fields of the group in which `edited` differs from `shown`, the record as a window showed it:
/// the others keep what is stored now, which another computer may have changed since. Dates are read as
/// `writeDates` reads them.
void writeChangedFields(Database &db, FieldGroup group, const EmployeeRecord &shown,
                        const EmployeeRecord &edited, QDate today);

/// Whether an employee other than the record's own, active or not, has its name.
bool isNameTaken(Database &db, const EmployeeRecord &record);

/// The name that a day of leave carries: "Lee, Ann", or the last name alone.
QString leaveFullName(const QString &lname, const QString &fname);

/// The fields for whose sake a save may be refused.
enum class CheckedField { LastName, FirstName, HireDate, BirthDate, EndDate };

struct FieldFault
{
    CheckedField field;
    QString message;
};

/// The first of hire, birth and end date that holds a text which is no date.
std::optional<FieldFault> findDateFault(const EmployeeRecord &record);

/// How a save has ended. The user has been told of every refusal and failure.
struct SaveResult
{
    bool saved = false;
    std::optional<CheckedField> toCorrect;
};

} // namespace ombrivel
