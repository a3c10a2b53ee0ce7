#pragma once

#include "core/KnownItem.h"

#include <QComboBox>

#include <optional>
#include <span>

namespace ombrivel {

class Database;
struct Person;

// Each filler replaces a list's items without emitting a signal. `selectValue` picks the last item that
// equals it, letter case and outer blanks aside. An empty name is listed as a blank. The names come from
// Workplace.h.

/// Leads with an empty item, which is selected when there are names and none matches.
void FillComboSqlEmpty(QComboBox *combo, const QStringList &names, const QString &selectValue = {});
/// Leads with "All", which is selected when no name matches.
void FillComboSqlAll(QComboBox *combo, const QStringList &names, const QString &selectValue = {});
/// Leads with a blank item. Selects the first name when none matches, and nothing for an empty `selectValue`.
void FillComboSqlBlank(QComboBox *combo, const QStringList &names, const QString &selectValue = {});
/// The same without a leading item.
void FillComboSqlPlain(QComboBox *combo, const QStringList &names, const QString &selectValue = {});

/// Leads with "All", which is selected; each item after it keeps the key of its position, shift or section.
void FillComboSqlAll(QComboBox *combo, const std::vector<KnownItem> &items);
/// The item chosen in a list filled with keys, under the name that it was last found by; nothing for the
/// leading item.
std::optional<KnownItem> chosenItem(const QComboBox &combo);
/// The name that the chosen item has now, found by its key, while the list goes on showing the name that it
/// read. The item remembers that name, which it keeps once the item has been deleted, since that is the
/// name that entries keep. Nothing for the leading item.
std::optional<QString> chosenNameNow(QComboBox &combo, Database &db, ItemTable table);

// These lead with "All" and select nothing. Each item keeps the key of its position or shift.
void FillPositionComboAll(QComboBox *combo, Database &db);
void FillShiftComboAll(QComboBox *combo, Database &db);
/// Lists the active employees. An item's data is its `personid`, and 0 for "All".
void FillEmployeeComboAll(QComboBox *combo, Database &db);
/// The same for employees read already, in their order.
void FillEmployeeComboAll(QComboBox *combo, std::span<const Person> employees);

/// A drop-down list whose width does not depend on its longest name.
QComboBox *nameCombo(const QString &name, int characters = 14);

} // namespace ombrivel
