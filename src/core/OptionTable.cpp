#include "core/OptionTable.h"

#include "core/Database.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

bool updateRow(Database &db, const QString &name, const QString &value)
{
    return db.UdateRecs("UPDATE options SET optionvalue = ? WHERE optionname = ?", {value, name}) > 0;
}

} // namespace

QString GetOption(Database &db, const QString &optionName)
{
    return db
        .readFirst("SELECT optionvalue FROM options WHERE optionname = ? ORDER BY rowid", {optionName},
                   [](const SqlRow &row) { return row.text(0); })
        .value_or(QString());
}

void SetOption(Database &db, const QString &optionName, const QString &optionValue)
{
    Transaction transaction(db);
    if (!updateRow(db, optionName, optionValue))
        db.InsertRecs("INSERT INTO options (optionname, optionvalue) VALUES (?, ?)",
                      {optionName, optionValue});
    transaction.commit();
}

void UpdateOption(Database &db, const QString &optionName, const QString &optionValue)
{
    updateRow(db, optionName, optionValue);
}

QString yesNoText(bool value)
{
    return value ? "True" : "False";
}

OptionRows::OptionRows(Database &db, const QString &prefix)
{
    // Backwards, so that the first of two rows with one name holds.
    db.forEachRow("SELECT optionname, optionvalue FROM options WHERE optionname LIKE ? ORDER BY rowid DESC",
                  {prefix + '%'}, [this](const SqlRow &row) {
                      m_values[textKey(row.text(0))] = row.optional(1, &SqlRow::text);
                  });
}

bool OptionRows::contains(const QString &optionName) const
{
    return m_values.contains(textKey(optionName));
}

std::optional<QString> OptionRows::value(const QString &optionName) const
{
    return m_values.value(textKey(optionName));
}

std::optional<int> OptionRows::number(const QString &optionName) const
{
    const std::optional<QString> text = value(optionName);
    return text ? std::optional(leadingNumber(*text)) : std::nullopt;
}

bool GetYesNoOption(Database &db, const OptionRows &rows, const QString &optionName, bool fallback)
{
    const std::optional<QString> stored = rows.value(optionName);
    if (!stored) {
        SetOption(db, optionName, yesNoText(fallback));
        return fallback;
    }
    return !sameText(stored->trimmed(), u"No") && !sameText(stored->trimmed(), u"False");
}

} // namespace ombrivel
