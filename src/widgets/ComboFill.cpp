#include "widgets/ComboFill.h"

#include "core/Person.h"
#include "core/Workplace.h"
#include "platform/TextOrder.h"
#include "widgets/Controls.h"

#include <QStandardItemModel>

namespace ombrivel {

namespace {

constexpr int noItem = -1;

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

void fillWithAll(QComboBox *combo, QStringList names)
{
    names.removeAll(QString());
    fill(combo, {"All"}, names, {}, noItem);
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
    fillWithAll(combo, positionTitles(db));
}

void FillShiftComboAll(QComboBox *combo, Database &db)
{
    fillWithAll(combo, shiftNames(db));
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
