#include "setup/WorkplaceItems.h"

#include "core/Context.h"
#include "core/OptionTable.h"
#include "platform/TextOrder.h"

#include <algorithm>
#include <array>

namespace ombrivel {

/// The writes that carry a shift's, position's or section's rename or delete to the rows that name it, those
/// of every schedule among them.
class ItemNameCascade
{
public:
    explicit ItemNameCascade(Database &db)
        : m_rows(db)
    {}

    void rename(const QString &table, const QString &field, const QString &name, const QString &oldName) const
    {
        m_rows.update(QString("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, field), {name, oldName});
    }

    void deleteRows(const QString &table, const QString &field, const QString &name) const
    {
        m_rows.remove(QString("DELETE FROM %1 WHERE %2 = ?").arg(table, field), {SqlQuote(name)});
    }

private:
    ScheduleRows m_rows;
};

namespace {

/// A column that holds an item's name.
struct NameColumn
{
    enum OnDelete { KeepRows, DeleteRows };

    QString table;
    QString field;
    OnDelete onDelete = KeepRows;
};

/// "%1" stands for the name.
struct NameComplaints
{
    QString missing;
    QString taken;
};

struct KindRules
{
    Right right;
    NameColumn own;
    std::vector<NameColumn> copies;
    NameComplaints adding;
    NameComplaints editing;
    QString deleteQuestion;
};

const KindRules &rulesOf(ItemKind kind)
{
    using enum NameColumn::OnDelete;
    static const std::array<KindRules, 3> rules = {{
        {Right::Positions,
         {"position", "title"},
         {{"sched", "position"},
          {"schedpaste", "position"},
          {"scheddefault", "position"},
          {"qualifications", "position", DeleteRows},
          {"staffing", "position", DeleteRows},
          {"desiredshift", "position", DeleteRows},
          {"person", "primpos"}},
         {"No Position Title was entered", "Position %1 already exists."},
         {"No position name was entered", "Position %1 already exists."},
         "Are you sure you want to delete the position %1 ?"},
        {Right::Shifts,
         {"shift", "name"},
         {{"sched", "shift"},
          {"schedpaste", "shift"},
          {"scheddefault", "shift"},
          {"staffing", "shift", DeleteRows},
          {"desiredshift", "shift", DeleteRows}},
         {"No shift name was entered", "Shift name '%1' already exists."},
         {"You need to enter a shift name.", "Shift %1 already exists."},
         "Are you sure you want to delete the shift %1 ?"},
        {Right::Sections,
         {"section", "name"},
         {{"sched", "section"}, {"schedpaste", "section"}, {"scheddefault", "section"}},
         {"No section name was entered", "The section '%1' already exists."},
         {"No section name was entered", "Section %1 already exists."},
         "Are you sure you want to delete the section '%1 ' ?"},
    }};
    return rules.at(size_t(kind));
}

/// The fields of an item's row besides its name.
struct Details
{
    QStringList fields;
    SqlValues values;
};

void reportVanished(Prompter &prompter, ItemKind kind, const QString &name)
{
    if (kind == ItemKind::Position)
        prompter.warn("An error occurred loading PositionEdit.");
    else if (kind == ItemKind::Shift)
        prompter.show({"No shifts were found by the name " + name});
    else
        prompter.show({"No sections were found by the name " + name});
}

/// Whether a row of the key and name is the item shown: the key decides, and the name must be as shown.
bool isShown(const KnownItem &shown, qint64 key, const QString &name)
{
    return (!shown.isListed() || key == shown.key) && sameText(name, shown.name);
}

template <typename Item>
std::optional<Item> itemToEdit(Prompter &prompter, const std::vector<Item> &items, QString Item::*nameOf,
                               const KnownItem &shown)
{
    const auto found =
        std::ranges::find_if(items, [&](const Item &item) { return isShown(shown, item.key, item.*nameOf); });
    if (found != items.end())
        return *found;
    reportVanished(prompter, shown.kind, shown.name);
    return std::nullopt;
}

/// What is wrong with the name; "" when nothing is.
QString complaintAbout(Database &db, const KindRules &rules, const QString &typedName, const OldName &oldName)
{
    const NameComplaints &complaints = oldName ? rules.editing : rules.adding;
    const QString name = SqlQuote(typedName);
    if (name.isEmpty())
        return complaints.missing;
    if (oldName && sameText(name, oldName->name))
        return {};
    const QString count =
        QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(rules.own.table, rules.own.field);
    return db.readNumber(count, {name}) > 0 ? complaints.taken.arg(oldName ? name : typedName) : QString();
}

/// Whatever may still hold a deleted item's key (`KnownItem`) must not take a new item for it, but the table
/// would give the key of a deleted newest item again. So the highest key that the kind has had is kept.
QString highestKeyOption(const NameColumn &own)
{
    return "highest" + own.table + "key";
}

qint64 highestKey(Database &db, const NameColumn &own)
{
    return std::max(GetOption(db, highestKeyOption(own)).toLongLong(),
                    db.readNumber("SELECT max(rowid) FROM " + own.table));
}

/// Before a delete.
void keepHighestKey(Database &db, const NameColumn &own)
{
    SetOption(db, highestKeyOption(own), QString::number(highestKey(db, own)));
}

/// A key that no item of the kind has had.
qint64 unusedKey(Database &db, const NameColumn &own)
{
    const qint64 key = highestKey(db, own) + 1;
    SetOption(db, highestKeyOption(own), QString::number(key));
    return key;
}

void insertItem(Database &db, const NameColumn &own, const QString &name, Details details)
{
    details.values.insert(details.values.begin(), unusedKey(db, own));
    details.values.emplace_back(name);
    db.InsertRecs(QString("INSERT INTO %1 (rowid, %2, %3) VALUES (?, %4?)")
                      .arg(own.table, details.fields.join(", "), own.field,
                           QString("?, ").repeated(details.fields.size())),
                  details.values);
}

/// False when the item is gone, or has another name now.
bool updateItem(Database &db, const KindRules &rules, const QString &name, Details details,
                const KnownItem &old)
{
    const QString oldName = SqlQuote(old.name);
    details.values.insert(details.values.end(), {name, oldName, old.key, old.key});
    const QString update = QString("UPDATE %1 SET %2 = ?, %3 = ? WHERE %3 = ? AND (? = 0 OR rowid = ?)")
                               .arg(rules.own.table, details.fields.join(" = ?, "), rules.own.field);
    if (db.UdateRecs(update, details.values) == 0)
        return false;
    if (name != oldName) {
        for (const NameColumn &copy : rules.copies)
            ItemNameCascade(db).rename(copy.table, copy.field, name, oldName);
    }
    return true;
}

SaveOutcome saveItem(Context &context, ItemKind kind, const QString &typedName, const Details &details,
                     const OldName &oldName)
{
    const KindRules &rules = rulesOf(kind);
    if (!context.require(rules.right))
        return SaveOutcome::Refused;

    QString complaint;
    bool found = true;
    {
        // The name is tested under the write lock, so that two computers cannot both take it.
        Transaction transaction(context.db);
        complaint = complaintAbout(context.db, rules, typedName, oldName);
        if (complaint.isEmpty() && oldName)
            found = updateItem(context.db, rules, SqlQuote(typedName), details, *oldName);
        else if (complaint.isEmpty())
            insertItem(context.db, rules.own, SqlQuote(typedName), details);
        transaction.commit();
    }

    if (!complaint.isEmpty()) {
        context.prompter.inform(complaint);
        return SaveOutcome::Refused;
    }
    if (!found)
        reportVanished(context.prompter, kind, oldName ? oldName->name : QString());
    return found ? SaveOutcome::Saved : SaveOutcome::Vanished;
}

void deleteRowsNaming(Database &db, const NameColumn &column, const QString &name)
{
    ItemNameCascade(db).deleteRows(column.table, column.field, name);
}

} // namespace

Right rightToChange(ItemKind kind)
{
    return rulesOf(kind).right;
}

std::optional<Position> positionToEdit(Context &context, const KnownItem &position)
{
    try {
        return itemToEdit(context.prompter, readPositions(context.db), &Position::title, position);
    } catch (const ReadFailure &) {
        reportVanished(context.prompter, ItemKind::Position, position.name);
        return std::nullopt;
    }
}

std::optional<Shift> shiftToEdit(Context &context, const KnownItem &shift)
{
    return itemToEdit(context.prompter, readShifts(context.db), &Shift::name, shift);
}

std::optional<Section> sectionToEdit(Context &context, const KnownItem &section)
{
    return itemToEdit(context.prompter, readSections(context.db), &Section::name, section);
}

bool acceptsNewName(Context &context, ItemKind kind, const QString &typedName)
{
    const QString complaint = complaintAbout(context.db, rulesOf(kind), typedName, std::nullopt);
    if (!complaint.isEmpty())
        context.prompter.inform(complaint);
    return complaint.isEmpty();
}

SaveOutcome savePosition(Context &context, const Position &position, const OldName &oldTitle)
{
    return saveItem(context, ItemKind::Position, position.title,
                    {{"description", "baserate", "color"},
                     {SqlQuote(position.description), position.baserate.value_or(Money()),
                      position.color.value_or(defaultPositionColor).value}},
                    oldTitle);
}

SaveOutcome saveShift(Context &context, const Shift &shift, const OldName &oldName)
{
    return saveItem(context, ItemKind::Shift, shift.name,
                    {{"description", "strttime", "endtime"},
                     {SqlQuote(shift.description), shift.strttime, shift.endtime}},
                    oldName);
}

SaveOutcome saveSection(Context &context, const Section &section, const OldName &oldName)
{
    return saveItem(context, ItemKind::Section, section.name,
                    {{"description"}, {SqlQuote(section.description)}}, oldName);
}

bool deleteItem(Context &context, const KnownItem &item)
{
    const KindRules &rules = rulesOf(item.kind);
    const QString &name = item.name;
    if (!context.require(rules.right)
        || !context.prompter.confirm(rules.deleteQuestion.arg(name), Icon::Exclamation))
        return false;

    std::vector<qint64> keys;
    // Renamed or deleted meanwhile on another computer, the item shown is not there to delete, and its name
    // may be another item's now.
    bool gone = false;
    {
        Transaction transaction(context.db);
        keys = context.db.OpenRecordsetSql(
            QString("SELECT rowid FROM %1 WHERE %2 = ? AND (? = 0 OR rowid = ?) ORDER BY rowid")
                .arg(rules.own.table, rules.own.field),
            {SqlQuote(name), item.key, item.key}, [](const SqlRow &row) { return row.id(0); });
        gone = item.isListed() && keys.empty();
        if (!gone) {
            keepHighestKey(context.db, rules.own);
            deleteRowsNaming(context.db, rules.own, name);
            for (const NameColumn &copy : rules.copies) {
                if (copy.onDelete == NameColumn::DeleteRows)
                    deleteRowsNaming(context.db, copy, name);
            }
            transaction.commit();
        }
    }
    if (gone) {
        context.prompter.warn(goneText(context.session, item));
        return false;
    }
    for (const qint64 key : keys)
        noteDeletedHere(context.session, item.kind, key);
    return true;
}

} // namespace ombrivel
