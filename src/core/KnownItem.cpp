#include "core/KnownItem.h"

#include "core/Database.h"

namespace ombrivel {

namespace {

struct TableOf
{
    const char *table;
    const char *name;
    const char *order;
};

TableOf tableOf(ItemTable table)
{
    switch (table) {
    case ItemTable::Position:
        return {"position", "title", "title"};
    case ItemTable::Shift:
        return {"shift", "name", "strttime, endtime, name"};
    case ItemTable::Section:
        break;
    }
    return {"section", "name", "name"};
}

KnownItem itemFrom(const SqlRow &row)
{
    return {row.id(0), row.NullToEmpty(1)};
}

} // namespace

std::vector<KnownItem> readKnownItems(Database &db, ItemTable table)
{
    const TableOf of = tableOf(table);
    return db.OpenRecordsetSql(
        QString("SELECT rowid, %1 FROM %2 ORDER BY %3, rowid").arg(of.name, of.table, of.order), {},
        itemFrom);
}

std::optional<KnownItem> findItem(Database &db, ItemTable table, qint64 id)
{
    if (id == 0)
        return std::nullopt;
    const TableOf of = tableOf(table);
    return db.readFirst(QString("SELECT rowid, %1 FROM %2 WHERE rowid = ?").arg(of.name, of.table), {id},
                        itemFrom);
}

bool followItem(Database &db, ItemTable table, KnownItem &item)
{
    const std::optional<KnownItem> found = findItem(db, table, item.id);
    if (found)
        item.name = found->name;
    return found.has_value();
}

} // namespace ombrivel
