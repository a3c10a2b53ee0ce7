#pragma once

#include "platform/Money.h"
#include "platform/WallTime.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3_stmt;

namespace ombrivel {

/// The row that a query has reached; valid only during the call that receives it. Columns count from 0.
/// NULL and nonsense read as the type's empty value, so a damaged field never stops a window.
class SqlRow
{
public:
    explicit SqlRow(sqlite3_stmt *statement)
        : m_statement(statement)
    {}

    int columnCount() const;
    bool isNull(int column) const;

    /// The text without outer blanks, which is how nearly every field is read.
    QString NullToEmpty(int column) const { return text(column).trimmed(); }
    /// The text exactly as stored.
    QString text(int column) const;

    /// A key or another large whole number.
    qint64 id(int column) const;
    /// A count or a level, limited so that sums of a few cannot overflow.
    int integer(int column) const;
    double real(int column) const;
    bool boolean(int column) const;
    Money money(int column) const;

    QDate date(int column) const;
    /// A clock time, or the time of day of a stored date-time.
    QTime time(int column) const;
    WallTime dateTime(int column) const;

    /// Reads a field whose absence matters: `row.optional(3, &SqlRow::money)`.
    template <typename T>
    std::optional<T> optional(int column, T (SqlRow::*read)(int) const) const
    {
        return isNull(column) ? std::nullopt : std::optional((this->*read)(column));
    }

private:
    friend class RepeatedTexts;

    std::string_view bytes(int column) const;

    sqlite3_stmt *m_statement;
};

/// Reads texts that repeat down a column, such as the names on a year of entries: each distinct one is
/// decoded once and then shared. Keep one for a single read, so that it never outlives the rows.
class RepeatedTexts
{
public:
    /// As `SqlRow::NullToEmpty`.
    QString NullToEmpty(const SqlRow &row, int column);

private:
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
    };

    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};

} // namespace ombrivel
