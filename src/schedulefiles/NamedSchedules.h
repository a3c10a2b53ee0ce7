#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace ombrivel {

class Database;

/// A row of `schedname`. Only its name ties a schedule to its entries, sales and staffing levels.
/// Names compare without regard to letter case.
struct NamedSchedule
{
    qint64 id = 0;
    QString name;
    QString description;
};

/// By name.
std::vector<NamedSchedule> readNamedSchedules(Database &db);
std::optional<NamedSchedule> readNamedSchedule(Database &db, qint64 id);
/// The schedules of that name: one at most, unless the file is damaged.
std::vector<NamedSchedule> schedulesNamed(Database &db, const QString &name);

/// How much a schedule holds.
struct ScheduleSummary
{
    QString name;
    qint64 entryCount = 0;
    QDate firstDay; ///< Invalid, like `lastDay`, when no entry has a day.
    QDate lastDay;
};

/// Nothing when the schedule no longer exists.
std::optional<ScheduleSummary> summarizeSchedule(Database &db, qint64 id);

} // namespace ombrivel
