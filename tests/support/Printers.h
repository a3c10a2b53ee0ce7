#pragma once

#include "platform/WallTime.h"

#include <QDebug>

#include <ostream>

// How GoogleTest shows Qt's values and ours in a failure.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate day, std::ostream *out)
{
    *out << QDebug::toString(day).toStdString();
}

inline void PrintTo(QTime time, std::ostream *out)
{
    *out << QDebug::toString(time).toStdString();
}

inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}

namespace ombrivel {

inline void PrintTo(WallTime moment, std::ostream *out)
{
    *out << moment.date().toString(Qt::ISODate) << ' ' << moment.time().toString(Qt::ISODate);
}

using ::operator<<;

} // namespace ombrivel
