#include "widgets/ComboFill.h"

#include "core/Person.h"
#include "core/Workplace.h"
#include "platform/TextOrder.h"
#include "widgets/Controls.h"

#include <QStandardItemModel>

namespace ombrivel {

namespace {

constexpr int noItem = -1;
/// Of an item filled with its key: the name under which it was last found.
constexpr int lastNameRole = Qt::UserRole + 1;

void fill(QComboBox *combo, const QStringList &leading, const QStringList &names, const QString &selectValue,
          int indexWithoutMatch)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(leading);
    int selected = indexWithoutMatch;
    for (const QString &name : names) {
        if (!name.isEmpty() && sameText(name, selectValue.trimmed()))
            selected = combo->count();
        combo->addItem(name.isEmpty() ? " " : name);
    }
    combo->setCurrentIndex(selected);
}

bool selectsNothing(const QStringList &names, const QString &selectValue)
{
    return names.isEmpty() || selectValue.trimmed().isEmpty();
}

QStringList namesOf(const std::vector<KnownItem> &items)
{
    QStringList names;
    names.reserve(qsizetype(items.size()));
    for (const KnownItem &item : items)
        names.append(item.name);
    return names;
}

void keep(QComboBox *combo, const std::vector<KnownItem> &items)
{
    for (size_t index = 0; index < items.size(); ++index)
        combo->setItemData(int(index) + 1, items[index].id);
}

void fillWithAll(QComboBox *combo, std::vector<KnownItem> items)
{
    std::erase_if(items, [](const KnownItem &item) { return item.name.isEmpty(); });
    fill(combo, {"All"}, namesOf(items), {}, noItem);
    keep(combo, items);
}

} // namespace

void FillComboSqlEmpty(QComboBox *combo, const QStringList &names, const QString &selectValue)
{
    fill(combo, {""}, names, selectValue, names.isEmpty() ? noItem : 0);
}

void FillComboSqlAll(QComboBox *combo, const QStringList &names, const QString &selectValue)
{
    fill(combo, {"All"}, names, selectValue, 0);
}

void FillComboSqlAll(QComboBox *combo, const std::vector<KnownItem> &items)
{
    fill(combo, {"All"}, namesOf(items), {}, 0);
    keep(combo, items);
}

std::optional<KnownItem> chosenItem(const QComboBox &combo)
{
    if (combo.currentIndex() <= 0)
        return std::nullopt;
    const QVariant lastName = combo.currentData(lastNameRole);
    return KnownItem{combo.currentData().toLongLong(),
                     lastName.isValid() ? lastName.toString() : combo.currentText()};
}

std::optional<QString> chosenNameNow(QComboBox &combo, Database &db, ItemTable table)
{
    std::optional<KnownItem> chosen = chosenItem(combo);
    if (!chosen)
        return std::nullopt;
    if (followItem(db, table, *chosen))
        combo.setItemData(combo.currentIndex(), chosen->name, lastNameRole);
    return chosen->name;
}

void FillComboSqlBlank(QComboBox *combo, const QStringList &names, const QString &selectValue)
{
    fill(combo, {" "}, names, selectValue, selectsNothing(names, selectValue) ? noItem : 1);
}

void FillComboSqlPlain(QComboBox *combo, const QStringList &names, const QString &selectValue)
{
    fill(combo, {}, names, selectValue, selectsNothing(names, selectValue) ? noItem : 0);
}

void FillPositionComboAll(QComboBox *combo, Database &db)
{
    fillWithAll(combo, readKnownItems(db, ItemTable::Position));
}

void FillShiftComboAll(QComboBox *combo, Database &db)
{
    fillWithAll(combo, readKnownItems(db, ItemTable::Shift));
}

void FillEmployeeComboAll(QComboBox *combo, Database &db)
{
    FillEmployeeComboAll(combo, readPersons(db, Staff::ActiveAndNamed));
}

void FillEmployeeComboAll(QComboBox *combo, std::span<const Person> employees)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItem("All", 0);
    // The names go in as one insertion, which the box and its completer follow once rather than once a
    // name; the items are those that `addItem` makes.
    auto *items = qobject_cast<QStandardItemModel *>(combo->model());
    if (items && combo->rootModelIndex() == QModelIndex()
        && combo->maxCount() - combo->count() >= qsizetype(employees.size())) {
        QList<QStandardItem *> named;
        named.reserve(qsizetype(employees.size()));
        for (const Person &employee : employees) {
            auto *item = new QStandardItem(employee.lname + ", " + employee.fname);
            item->setData(employee.personid, Qt::UserRole);
            named.append(item);
        }
        items->invisibleRootItem()->appendRows(named);
    } else {
        for (const Person &employee : employees)
            combo->addItem(employee.lname + ", " + employee.fname, employee.personid);
    }
    combo->setCurrentIndex(noItem);
}

QComboBox *nameCombo(const QString &name, int characters)
{
    auto *combo = named<QComboBox>(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(characters);
    return combo;
}

} // namespace ombrivel
