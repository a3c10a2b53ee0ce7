#pragma once

#include "Bench.h"
#include "core/Week.h"

namespace ombrivel {

/// The reads that several floors share, each with the columns that its commands use.

/// Entries of "Main" with every stored field, as a window that lists them holds them.
inline Read entriesOf(DateRange days, const QString &clauses = {}, SqlValues values = {})
{
    values.insert(values.begin(), {days.first, days.last});
    return {
        "SELECT schedid, personid, lname, fname, sday, strttime, endtime, position, shift, section, comment, "
        "sname FROM sched WHERE sname = 'Main' AND sday BETWEEN ? AND ? "
            + clauses,
        values, "iittdmmttttt"};
}

/// Employees as the lists and reports hold them.
inline Read staff(const QString &condition = "WHERE active <> 0")
{
    return {
        "SELECT personid, lname, fname, primpos, hourlyrate, hoursperweek, shiftsperweek, skilllevel, active "
        "FROM person "
            + condition + " ORDER BY lname, fname, personid",
        {},
        "itttrrrnb"};
}

inline Read shiftNames()
{
    return {"SELECT name FROM shift ORDER BY strttime, endtime, name, rowid", {}, "t"};
}

inline Read positionTitles()
{
    return {"SELECT title FROM position ORDER BY title, rowid", {}, "t"};
}

/// Leave of the days, for whoever is on it.
inline Read leaveOf(DateRange days)
{
    return {"SELECT personid, sday, typeofleave FROM employeeleave WHERE sday BETWEEN ? AND ? "
            "ORDER BY sday DESC, id DESC",
            {days.first, days.last},
            "idt"};
}

/// The hours that employees are available on the weekdays of `days`, whose few patterns are shared.
inline Read availabilityOf(DateRange days)
{
    QStringList cases;
    SqlValues values;
    for (QDate day = days.first; day <= days.last && cases.size() < daysPerWeek; day = day.addDays(1)) {
        cases += "WHEN ? THEN ?";
        values.insert(values.end(), {weekdayName(weekdayNumber(day)), weekdayNumber(day)});
    }
    return {
        "SELECT personid, CASE sday " + cases.join(' ')
            + " END AS weekday, houravail FROM availability WHERE weekday IS NOT NULL ORDER BY rowid DESC",
        values, "ins"};
}

/// What the employees are booked for around the days in the open schedule, as the options of the benchmark
/// have it.
inline Read bookingsOf(DateRange days)
{
    return {"SELECT personid, sday, schedid, strttime, endtime, sname = 'Main' FROM sched "
            "WHERE sday BETWEEN ? AND ? AND sname = 'Main' ORDER BY sday, schedid",
            {days.first, days.last},
            "idimmb"};
}

/// The options that keep a window's place, which it reads as it opens.
inline Read placementOf(const QString &window)
{
    return {"SELECT optionname, optionvalue FROM options WHERE optionname LIKE ? ORDER BY rowid DESC",
            {window + '%'},
            "tt"};
}

} // namespace ombrivel
