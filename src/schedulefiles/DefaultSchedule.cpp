#include "schedulefiles/DefaultSchedule.h"

#include "core/Database.h"

namespace ombrivel {

bool hasDefaultSchedule(Database &db)
{
    return db.readNumber("SELECT EXISTS (SELECT 1 FROM scheddefault)") != 0;
}

void deleteDefaultSchedule(Database &db)
{
    db.DeleteRecs("DELETE FROM scheddefault");
}

} // namespace ombrivel
