#include "platform/SqlValue.h"

namespace ombrivel {

namespace {

QByteArray storedDay(QDate day)
{
    return day.toString(Qt::ISODate).toLatin1();
}

QByteArray storedTime(QTime time)
{
    return time.toString(Qt::ISODate).toLatin1();
}

} // namespace

SqlValue::SqlValue(double number)
    : m_stored(number)
{}

SqlValue::SqlValue(Money amount)
    : m_stored(amount.toDouble())
{}

SqlValue::SqlValue(const QString &text)
    : m_stored(text.toUtf8())
{}

SqlValue::SqlValue(const char *text)
    : m_stored(QByteArray(text))
{}

SqlValue::SqlValue(QDate day)
{
    if (day.isValid())
        m_stored = storedDay(day);
}

SqlValue::SqlValue(QTime time)
{
    if (time.isValid())
        m_stored = storedTime(time);
}

SqlValue::SqlValue(WallTime moment)
{
    if (moment.isValid())
        m_stored = storedDay(moment.date()) + ' ' + storedTime(moment.time());
}

} // namespace ombrivel
