#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace ombrivel {

class Database;

/// The value as stored; "" for a missing row or NULL. Names ignore letter case.
QString GetOption(Database &db, const QString &optionName);
/// Stores the value, adding the row when it is missing.
void SetOption(Database &db, const QString &optionName, const QString &optionValue);
/// Stores the value only where the row exists.
void UpdateOption(Database &db, const QString &optionName, const QString &optionValue);

/// "True" or "False".
QString yesNoText(bool value);

/// The rows of the options table as they were at one read.
class OptionRows
{
public:
    /// Reads the rows whose names begin with `prefix`.
    explicit OptionRows(Database &db, const QString &prefix = {});

    bool isEmpty() const { return m_values.isEmpty(); }
    bool contains(const QString &optionName) const;
    /// Nothing for a missing row or NULL.
    std::optional<QString> value(const QString &optionName) const;
    /// The number with which the value begins; nothing for a missing row or NULL.
    std::optional<int> number(const QString &optionName) const;

private:
    QHash<QString, std::optional<QString>> m_values;
};

/// False for "No" and "False", true for any other value. A missing value is stored as `fallback` first.
bool GetYesNoOption(Database &db, const OptionRows &rows, const QString &optionName, bool fallback);

} // namespace ombrivel
