#pragma once

#include <QDate>
#include <QTime>

namespace ombrivel {

struct Rules;

/// What the picture before an employee's name says about one day.
enum class Mark { None = 1, Scheduled, OnLeave, Unavailable };

/// Which mark is shown when several apply.
enum class MarkOrder {
    DailyList,   ///< On leave, unavailable, scheduled.
    EntryDialog, ///< Scheduled, on leave, unavailable.
    AfterChange, ///< As in the dialog, but only the open schedule counts: for a row just added or deleted.
};

/// An open slot has no mark. Nobody is unavailable while either time is invalid.
Mark markOf(const Rules &rules, qint64 personid, QDate day, QTime start, QTime end, MarkOrder order);

} // namespace ombrivel
