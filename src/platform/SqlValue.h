#pragma once

#include "platform/Money.h"
#include "platform/WallTime.h"

#include <QString>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace ombrivel {

/// The first and last days that have a stored form: "0100-01-01" and "9999-12-31". Qt's date boxes reach no
/// earlier day, and a typed year has four digits.
QDate firstStoredDay();
QDate lastStoredDay();
/// Whether the day lies between them. An empty day does not.
bool hasStoredForm(QDate day);

/// A value for a "?" of a statement, in the form in which the data file stores its type.
/// An invalid date or time and an empty optional are NULL; a text is never NULL.
///
/// A day outside the stored days, or a moment on one, has no stored form and is never to be written
/// (`outsideCalendar`). In a read it sorts before or after every stored day, as it lies, and equals none.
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
    bool outsideCalendar() const { return m_outsideCalendar; }

private:
    Stored m_stored;
    bool m_outsideCalendar = false;
};

using SqlValues = std::vector<SqlValue>;

} // namespace ombrivel
