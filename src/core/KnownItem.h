#pragma once

#include "core/Entry.h"
#include "core/Person.h"

#include <QHash>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

// Another computer may rename or delete a position, shift, section or employee at any time. Whatever names
// one for later (the quick bar, the entry dialog, a paste between its questions and its write) holds it as
// `KnownSchedule` holds a schedule: by its key, and the name under which it was shown. A write then takes
// each item's name as it is now, under its own lock (`followItems`, `followEmployee`), and writes nothing
// when one has gone.
namespace ombrivel {

class ScheduleWrite;
struct Session;

/// The three things that entries name by copy, in the order of the settings window's tabs.
enum class ItemKind { Position, Shift, Section };

/// A position, shift or section as something that names it for later knows it: by the key of its row (the
/// rowid, which a rename keeps), and the name under which it was shown. A name that no list held when it was
/// chosen, such as one typed, has key 0, and is written as it stands.
struct KnownItem
{
    ItemKind kind = ItemKind::Position;
    qint64 key = 0;
    QString name;

    bool isListed() const { return key != 0; }

    friend bool operator==(const KnownItem &, const KnownItem &) = default;
};

/// The items of one kind as a list offers them, read at once, in the list's order.
class ItemChoices
{
public:
    ItemChoices(Database &db, ItemKind kind);

    QStringList names() const;
    const std::vector<KnownItem> &items() const { return m_items; }
    /// The item that a chosen or typed text names, under that text; one of key 0 when the list holds no such
    /// name. Found by a hash, so that a paste's look-ups grow with its entries, not with entries times items.
    KnownItem named(const QString &text) const;

private:
    ItemKind m_kind;
    std::vector<KnownItem> m_items;
    QHash<QString, qint64> m_keys; ///< By `textKey` of the name; the first item of a name, as a list shows.
};

/// An employee as a list or an entry shows him: by his key, and the name shown, for messages.
struct KnownEmployee
{
    qint64 personid = unassignedId;
    QString name;
};

/// "Lee, Ann", or the last name alone.
QString listedEmployeeName(const QString &lname, const QString &fname);
KnownEmployee knownEmployee(const Person &person);

/// "The shift 'Late' no longer exists; it may have been deleted on another computer.", under the name that
/// it showed; only "The shift 'Late' no longer exists." for one that this run has deleted.
QString goneText(const Session &session, const KnownItem &item);
QString goneText(const Session &session, const KnownEmployee &employee);

/// Notes what this run has deleted, for those texts.
void noteDeletedHere(Session &session, ItemKind kind, qint64 key);
void noteEmployeeDeletedHere(Session &session, qint64 personid);

/// The name that a listed item has now, found by its key alone; nothing when it has been deleted, even where
/// another item carries its name now (one made again under that name is a new item). An item of key 0 has
/// its name as it stands. For a read, or for a write that tells of a deleted item in its own words.
std::optional<QString> currentName(Database &db, const KnownItem &item);

/// Inside a write's transaction: gives each listed item the name that it has now. When one of them has gone
/// there is nothing to write: the user is told which, once the transaction has ended, and the answer is
/// false.
[[nodiscard]] bool followItems(const ScheduleWrite &write, std::initializer_list<KnownItem *> items);

/// The same for many entries' items, read once each.
class ItemFollower
{
public:
    explicit ItemFollower(const ScheduleWrite &write);

    /// False, after the message, when the item has gone.
    [[nodiscard]] bool follow(KnownItem &item);
    /// The employee as stored now; nothing, after the message, when he has been deleted. An open slot is
    /// one as it is.
    std::optional<Person> follow(const KnownEmployee &employee);

private:
    const ScheduleWrite &m_write;
    QHash<QString, std::optional<QString>> m_names; ///< By kind, key and name shown.
    bool m_told = false;
};

/// The employee as stored now, inside a write's transaction; nothing when he has been deleted, of which the
/// user is told once the transaction has ended.
std::optional<Person> followEmployee(const ScheduleWrite &write, const KnownEmployee &employee);

} // namespace ombrivel
