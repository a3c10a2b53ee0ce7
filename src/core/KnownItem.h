#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace ombrivel {

class Database;

/// The tables of the things that entries and staffing levels name by copy.
enum class ItemTable { Position, Shift, Section };

/// A position, shift or section as something that names it for later knows it: by the key of its row, which
/// a rename, here or on another computer, leaves as it is, and the name under which it was last seen. A key
/// of 0 stands for a name that no row held when it was read.
struct KnownItem
{
    qint64 id = 0;
    QString name;

    friend bool operator==(const KnownItem &, const KnownItem &) = default;
};

/// All items of the table with their keys, in the orders of `positionTitles`, `shiftNames` and
/// `sectionNames`.
std::vector<KnownItem> readKnownItems(Database &db, ItemTable table);

/// The item with that key as it is now, or nothing when it has been deleted.
std::optional<KnownItem> findItem(Database &db, ItemTable table, qint64 id);

/// Gives the item the name that it has now. One that has been deleted keeps the name under which it was last
/// seen, which is the name that entries keep, and the answer is false.
bool followItem(Database &db, ItemTable table, KnownItem &item);

} // namespace ombrivel
