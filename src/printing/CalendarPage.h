#pragma once

#include "core/Week.h"
#include "printing/Document.h"

#include <functional>

namespace ombrivel {

/// The days on the calendar page of the month that holds `day`: five or six weeks, from a Sunday.
DateRange calendarDays(QDate day);

/// That page as a table, whose cells hold the number of a day and beneath it `textOf` that day. The weeks are
/// at least an inch high; they grow with their text and run on to further pages.
Table calendarTable(const PageSetup &page, const ReportFont &font, QDate day,
                    const std::function<QString(QDate)> &textOf);

} // namespace ombrivel
