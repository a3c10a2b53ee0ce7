#pragma once

#include <QComboBox>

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

// These lead with "All" and select nothing.
void FillPositionComboAll(QComboBox *combo, Database &db);
void FillShiftComboAll(QComboBox *combo, Database &db);
/// Lists the active employees. An item's data is its `personid`, and 0 for "All".
void FillEmployeeComboAll(QComboBox *combo, Database &db);
/// The same for employees read already, in their order.
void FillEmployeeComboAll(QComboBox *combo, std::span<const Person> employees);

/// A drop-down list whose width does not depend on its longest name.
QComboBox *nameCombo(const QString &name, int characters = 14);

} // namespace ombrivel
