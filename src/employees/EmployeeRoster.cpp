#include "employees/EmployeeRoster.h"

#include "core/Database.h"

namespace ombrivel {

std::vector<RosterLine> readRoster(Database &db)
{
    return db.OpenRecordsetSql(
        "SELECT personid, lname, fname, primpos, active FROM person ORDER BY lname, fname, personid", {},
        [](const SqlRow &row) {
            return RosterLine{row.id(0), row.text(1), row.text(2), row.optional(3, &SqlRow::text),
                              row.boolean(4)};
        });
}

} // namespace ombrivel
