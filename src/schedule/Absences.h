#pragma once

#include "core/Week.h"

#include <QHash>
#include <QTime>

#include <optional>
#include <utility>

namespace ombrivel {

class Database;

inline constexpr int hoursPerDay = 24;

/// The hours that a stored `houravail` rules out; bit k stands for the hour that begins at k o'clock.
quint32 hoursMarkedNo(QStringView houravail);

/// The hours of the week in which employees cannot work.
class AvailableHours
{
public:
    /// From one read, for one employee or everybody. It answers for spans that start on one of `days`.
    AvailableHours(Database &db, DateRange days, std::optional<qint64> personid = std::nullopt);

    /// Whether every hour that the span touches is free. An end before the start lies on the next day.
    /// True for equal times, and when either is invalid.
    bool IsAvailable(qint64 personid, QDate day, QTime start, QTime end) const;

private:
    quint32 blockedHours(qint64 personid, QDate day) const;

    /// By employee and weekday number.
    QHash<std::pair<qint64, int>, quint32> m_blocked;
};

/// Who is on leave on which day.
class BookedLeave
{
public:
    /// From one read, for one employee or everybody.
    BookedLeave(Database &db, DateRange days, std::optional<qint64> personid = std::nullopt);

    /// The type of the day's first leave row. "" means that the employee is not on leave.
    QString GetLeaveType(qint64 personid, QDate day) const;
    bool isOnLeave(qint64 personid, QDate day) const { return !GetLeaveType(personid, day).isEmpty(); }

private:
    QHash<std::pair<qint64, QDate>, QString> m_types;
};

} // namespace ombrivel
