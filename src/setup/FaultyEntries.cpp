#include "setup/FaultyEntries.h"

namespace ombrivel {

std::vector<Entry> readFaultyEntries(Database &db)
{
    // "+sday" keeps the engine from walking the whole table by its index of days.
    std::vector<Entry> entries = readEntries(db, "WHERE endtime < strttime ORDER BY +sday, schedid");
    // Another day is no cure for a time that cannot be read.
    std::erase_if(entries, [](const Entry &entry) {
        return !entry.endtime.isValid() || entry.endtime >= entry.strttime;
    });
    return entries;
}

} // namespace ombrivel
