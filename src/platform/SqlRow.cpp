#include "platform/SqlRow.h"

#include <sqlite3.h>

#include <algorithm>

namespace ombrivel {

namespace {

constexpr std::size_t dayLength = std::string_view("2026-03-09").size();

/// The number that `count` digits at `offset` spell, or -1.
int digitsAt(std::string_view text, std::size_t offset, std::size_t count)
{
    if (text.size() < offset + count)
        return -1;
    int number = 0;
    for (const char digit : text.substr(offset, count)) {
        if (digit < '0' || digit > '9')
            return -1;
        number = number * 10 + (digit - '0');
    }
    return number;
}

// Parsed by hand: a year's report reads some hundred thousand of these.
QDate dayFrom(std::string_view text)
{
    const int year = digitsAt(text, 0, 4);
    return year > 0 ? QDate(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2)) : QDate();
}

QTime timeFrom(std::string_view text)
{
    return {digitsAt(text, 0, 2), digitsAt(text, 3, 2), std::max(0, digitsAt(text, 6, 2))};
}

} // namespace

int SqlRow::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

bool SqlRow::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QString SqlRow::text(int column) const
{
    const std::string_view utf8 = bytes(column);
    return utf8.empty() ? QString() : QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

qint64 SqlRow::id(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

int SqlRow::integer(int column) const
{
    constexpr qint64 limit = 100'000'000;
    return int(std::clamp(id(column), -limit, limit));
}

double SqlRow::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

bool SqlRow::boolean(int column) const
{
    return id(column) != 0;
}

Money SqlRow::money(int column) const
{
    return Money::fromDouble(real(column));
}

QDate SqlRow::date(int column) const
{
    return dayFrom(bytes(column));
}

QTime SqlRow::time(int column) const
{
    const std::string_view text = bytes(column);
    return timeFrom(text.size() > dayLength ? text.substr(dayLength + 1) : text);
}

WallTime SqlRow::dateTime(int column) const
{
    const std::string_view text = bytes(column);
    return {dayFrom(text), text.size() > dayLength ? timeFrom(text.substr(dayLength + 1)) : QTime(0, 0)};
}

std::string_view SqlRow::bytes(int column) const
{
    const auto *start = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return start ? std::string_view(start, sqlite3_column_bytes(m_statement, column)) : std::string_view();
}

QString RepeatedTexts::NullToEmpty(const SqlRow &row, int column)
{
    const std::string_view bytes = row.bytes(column);
    if (bytes.empty())
        return {};
    auto found = m_texts.find(bytes);
    if (found == m_texts.end())
        found = m_texts.emplace(bytes, row.NullToEmpty(column)).first;
    return found->second;
}

} // namespace ombrivel
