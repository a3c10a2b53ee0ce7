#include "printing/DailyPrintout.h"

#include "core/Context.h"
#include "core/Entry.h"
#include "core/Person.h"
#include "platform/DateFormat.h"
#include "printing/ReportPages.h"

#include <algorithm>
#include <span>

namespace ombrivel {

namespace {

struct DailyColumn
{
    const char *heading;
    int percentOnLetter;
    int eighthsOtherwise;
};

constexpr DailyColumn dailyColumns[] = {
    {"Name", 16, 1},     {"Position", 13, 1}, {"Shift", 11, 1}, {"Start Time", 11, 1},
    {"End Time", 11, 1}, {"Section", 11, 1},  {"Note", 27, 2},
};

constexpr Twips spareOnLetter = 360;
constexpr Twips rowPadding = 100;
constexpr StoredColor nameShade = StoredColor::fromRgb(255, 255, 192);

Table dailyTable(const Options &options, const PageSetup &page, const ReportFont &font,
                 std::span<const Entry> entries)
{
    Table table{.font = font, .padding = rowPadding, .fit = Table::Fit::Body};
    const Twips printable = page.printable().width();
    for (const DailyColumn &column : dailyColumns) {
        table.columns.push_back(
            {column.heading, page.paperCode == letterPaperCode
                                 ? (printable - spareOnLetter) * column.percentOnLetter / 100
                                 : printable / 8 * column.eighthsOtherwise});
    }
    for (const Entry &entry : entries) {
        Row &row = table.addRow(
            {FormatPersonName(options, entry.fname, entry.lname).trimmed(), entry.position, entry.shift,
             formatDateTime(entry.strttime, options.gs_ReportTimeFormat),
             formatDateTime(entry.endtime, options.gs_ReportTimeFormat), entry.section, entry.comment});
        row.cells.front().shade = nameShade;
    }
    return table;
}

} // namespace

Document dailyPrintout(Context &context, DateRange days, const ReportFont &font)
{
    const Options &options = context.options;
    const QString &schedule = context.session.openScheduleName();
    const std::vector<Entry> entries = readDailyEntries(context.db, schedule, days, options.gs_DailySort);

    Document document = startReport(context, font);
    const auto addDay = [&](QDate day, std::span<const Entry> ofDay) {
        const QString title =
            schedule.trimmed() + " - Daily Schedule  " + formatDate(day, options.gs_ReportDateFormat);
        PrintHeaderFooterLines(document, font, title)
            .blocks.emplace_back(dailyTable(options, document.page, font, ofDay));
    };

    if (entries.empty())
        addDay(days.first, {});
    for (auto first = entries.begin(); first != entries.end();) {
        const QDate day = first->sday;
        const auto end =
            std::find_if(first, entries.end(), [&](const Entry &entry) { return entry.sday != day; });
        addDay(day, {first, end});
        first = end;
    }
    return document;
}

Document PrintDailySchedule(Context &context)
{
    return dailyPrintout(context, DateRange::oneDay(context.session.gdt_CurrentDate),
                         context.options.font(FontFamily::PrintGrid));
}

} // namespace ombrivel
