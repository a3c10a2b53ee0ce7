#include "core/KnownItem.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "platform/TextOrder.h"

#include <algorithm>
#include <array>

namespace ombrivel {

namespace {

struct KindTable
{
    const char *word; ///< For messages.
    const char *table;
    const char *field;
    const char *order; ///< That of the lists that offer the items.
};

const KindTable &tableOf(ItemKind kind)
{
    static const std::array<KindTable, 3> tables = {{
        {"position", "position", "title", "title, rowid"},
        {"shift", "shift", "name", "strttime, endtime, name, rowid"},
        {"section", "section", "name", "name, rowid"},
    }};
    return tables.at(size_t(kind));
}

QString goneEnding(bool deletedHere)
{
    return deletedHere ? QStringLiteral(".")
                       : QStringLiteral("; it may have been deleted on another computer.");
}

void tellAfterTransaction(const ScheduleWrite &write, const QString &text)
{
    Prompter &prompter = write.context().prompter;
    write.db().afterTransaction([&prompter, text] { prompter.warn(text); });
}

} // namespace

ItemChoices::ItemChoices(Database &db, ItemKind kind)
    : m_kind(kind)
{
    const KindTable &table = tableOf(kind);
    m_items = db.OpenRecordsetSql(
        QString("SELECT rowid, %1 FROM %2 ORDER BY %3").arg(table.field, table.table, table.order), {},
        [kind](const SqlRow &row) {
            return KnownItem{kind, row.id(0), row.NullToEmpty(1).trimmed()};
        });
    m_keys.reserve(qsizetype(m_items.size()));
    for (const KnownItem &item : m_items) {
        const QString key = textKey(item.name);
        if (!item.name.isEmpty() && !m_keys.contains(key))
            m_keys.insert(key, item.key);
    }
}

QStringList ItemChoices::names() const
{
    QStringList names;
    for (const KnownItem &item : m_items)
        names += item.name;
    return names;
}

KnownItem ItemChoices::named(const QString &text) const
{
    const QString name = text.trimmed();
    return {m_kind, name.isEmpty() ? 0 : m_keys.value(textKey(name)), name};
}

QString listedEmployeeName(const QString &lname, const QString &fname)
{
    return fname.isEmpty() ? lname : lname + ", " + fname;
}

KnownEmployee knownEmployee(const Person &person)
{
    return {person.personid, listedEmployeeName(person.lname, person.fname)};
}

QString goneText(const Session &session, const KnownItem &item)
{
    return QString("The %1 '%2' no longer exists").arg(tableOf(item.kind).word, item.name)
           + goneEnding(session.deletedHere.contains({int(item.kind), item.key}));
}

QString goneText(const Session &session, const KnownEmployee &employee)
{
    return "The employee '" + employee.name + "' no longer exists"
           + goneEnding(session.deletedHere.contains({Session::deletedEmployee, employee.personid}));
}

void noteDeletedHere(Session &session, ItemKind kind, qint64 key)
{
    session.deletedHere.emplace(int(kind), key);
}

void noteEmployeeDeletedHere(Session &session, qint64 personid)
{
    session.deletedHere.emplace(Session::deletedEmployee, personid);
}

std::optional<QString> currentName(Database &db, const KnownItem &item)
{
    if (!item.isListed())
        return item.name;
    const KindTable &table = tableOf(item.kind);
    const std::optional<QString> byKey =
        db.readFirst(QString("SELECT %1 FROM %2 WHERE rowid = ?").arg(table.field, table.table), {item.key},
                     [](const SqlRow &row) { return row.NullToEmpty(0); });
    // The key decides: another item that carries the name shown now, after a rename and a new item of the
    // old name or a swap of two names, is not the one chosen.
    if (byKey && sameText(*byKey, item.name))
        return item.name; // A change of letter case alone keeps the spelling shown, as stored entries do.
    return byKey;
}

ItemFollower::ItemFollower(const ScheduleWrite &write)
    : m_write(write)
{}

bool ItemFollower::follow(KnownItem &item)
{
    if (!item.isListed())
        return true;
    const QString key = QString("%1|%2|").arg(int(item.kind)).arg(item.key) + textKey(item.name);
    auto found = m_names.find(key);
    if (found == m_names.end())
        found = m_names.insert(key, currentName(m_write.db(), item));
    if (!found->has_value()) {
        if (!std::exchange(m_told, true))
            tellAfterTransaction(m_write, goneText(m_write.context().session, item));
        return false;
    }
    item.name = **found;
    return true;
}

std::optional<Person> ItemFollower::follow(const KnownEmployee &employee)
{
    if (employee.personid == unassignedId)
        return Person{.personid = unassignedId, .lname = gs_Unassigned};
    std::optional<Person> person = readPerson(m_write.db(), employee.personid);
    if (!person && !std::exchange(m_told, true))
        tellAfterTransaction(m_write, goneText(m_write.context().session, employee));
    return person;
}

bool followItems(const ScheduleWrite &write, std::initializer_list<KnownItem *> items)
{
    ItemFollower follower(write);
    return std::ranges::all_of(items, [&](KnownItem *item) { return follower.follow(*item); });
}

std::optional<Person> followEmployee(const ScheduleWrite &write, const KnownEmployee &employee)
{
    return ItemFollower(write).follow(employee);
}

} // namespace ombrivel
