#include "printing/CalendarPage.h"

namespace ombrivel {

namespace {

constexpr int usualWeeks = 5;
constexpr Twips headingPadding = 100;

} // namespace

DateRange calendarDays(QDate day)
{
    const QDate first(day.year(), day.month(), 1);
    const int daysBefore = weekdayNumber(first) - 1;
    const bool overflows = daysBefore + first.daysInMonth() > usualWeeks * daysPerWeek;
    return DateRange::starting(first.addDays(-daysBefore),
                               qint64(usualWeeks + (overflows ? 1 : 0)) * daysPerWeek);
}

Table calendarTable(const PageSetup &page, const ReportFont &font, QDate day,
                    const std::function<QString(QDate)> &textOf)
{
    Table table{.font = font, .headingPadding = headingPadding, .striped = false, .fillsPage = true};
    const Twips width = page.printable().width() / daysPerWeek;
    for (const char *name : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        table.columns.push_back({name, width, Align::Left, Align::Centre});

    const DateRange days = calendarDays(day);
    for (qint64 index = 0; index < days.dayCount(); ++index) {
        if (index % daysPerWeek == 0)
            table.rows.push_back({.minimumHeight = twipsPerInch});
        const QDate shown = days.first.addDays(index);
        const QString number = QString::number(shown.day());
        table.rows.back().cells.push_back({.text = number + '\n' + textOf(shown), .repeated = number});
    }
    return table;
}

} // namespace ombrivel
