#pragma once

#include "platform/Money.h"
#include "platform/WallTime.h"

#include <QString>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace ombrivel {

/// A value for a "?" of a statement, in the form in which the data file stores its type.
/// An invalid date or time and an empty optional are NULL; a text is never NULL.
class SqlValue
{
public:
    using Stored = std::variant<std::monostate, qint64, double, QByteArray>;

    SqlValue() = default;
    SqlValue(std::nullopt_t) {}
    SqlValue(std::integral auto number)
        : m_stored(qint64(number))
    {}
    SqlValue(double number);
    SqlValue(Money amount);
    SqlValue(const QString &text);
    SqlValue(const char *text);
    SqlValue(QDate day);
    SqlValue(QTime time);
    SqlValue(WallTime moment);

    template <typename T>
    SqlValue(const std::optional<T> &value)
        : SqlValue(value ? SqlValue(*value) : SqlValue())
    {}

    const Stored &stored() const { return m_stored; }

private:
    Stored m_stored;
};

using SqlValues = std::vector<SqlValue>;

} // namespace ombrivel
