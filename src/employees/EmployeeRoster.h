#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace ombrivel {

class Database;

/// One employee as the list of all employees shows them.
struct RosterLine
{
    qint64 personid = 0;
    QString lname;
    QString fname;
    std::optional<QString> primpos; ///< Nothing when none was ever assigned.
    bool active = false;
};

/// Every employee, active or not, in the order of last name, first name and key.
std::vector<RosterLine> readRoster(Database &db);

} // namespace ombrivel
