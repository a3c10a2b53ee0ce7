#include "platform/SqlValue.h"

namespace ombrivel {

namespace {

QByteArray storedDay(QDate day)
{
    // Outside the stored days Qt writes no day at all. These sort as those days lie and match no stored one.
    if (day < firstStoredDay())
        return "0000-00-00";
    if (day > lastStoredDay())
        return "9999-99-99";
    return day.toString(Qt::ISODate).toLatin1();
}

QByteArray storedTime(QTime time)
{
    return time.toString(Qt::ISODate).toLatin1();
}

} // namespace

QDate firstStoredDay()
{
    return {100, 1, 1};
}

QDate lastStoredDay()
{
    return {9999, 12, 31};
}

bool hasStoredForm(QDate day)
{
    return day.isValid() && firstStoredDay() <= day && day <= lastStoredDay();
}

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
    : m_outsideCalendar(day.isValid() && !hasStoredForm(day))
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
    : m_outsideCalendar(moment.isValid() && !hasStoredForm(moment.date()))
{
    if (moment.isValid())
        m_stored = storedDay(moment.date()) + ' ' + storedTime(moment.time());
}

} // namespace ombrivel
