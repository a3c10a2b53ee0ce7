#include "reports/MonthlyReport.h"

#include "core/Context.h"
#include "platform/DateFormat.h"
#include "printing/CalendarPage.h"
#include "printing/ReportPages.h"

#include <QHash>

namespace ombrivel {

Document monthlyReport(Context &context, const ReportFont &font, QDate day, const EntryFilter &filter)
{
    const Options &options = context.options;
    const DateRange days = calendarDays(day);

    const EntryWriter writer(options, monthKeys);
    QHash<QDate, QString> cells;
    for (const Entry &entry : readReportEntries(context, days, filter))
        writer.append(cells[entry.sday], entry);

    Table table =
        calendarTable(PageSetup::of(options), font, day, [&](QDate shown) { return cells.value(shown); });
    table.padding = options.gi_RepMonthPadding;

    const QString title =
        QStringLiteral("%1 - %2 (%3 to %4)")
            .arg(context.session.openScheduleName().trimmed(), formatDate(day, u"mmmm yyyy"),
                 formatDate(days.first, options.gs_ReportDateFormat),
                 formatDate(days.last, options.gs_ReportDateFormat));
    return tableReport(context, title, std::move(table));
}

} // namespace ombrivel
