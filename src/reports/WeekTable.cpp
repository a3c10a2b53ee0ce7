#include "reports/WeekTable.h"

#include "core/Context.h"
#include "platform/DateFormat.h"
#include "platform/NumberFormat.h"
#include "printing/ReportPages.h"

#include <algorithm>

namespace ombrivel {

namespace {

constexpr int hundredths = 100;
/// A table that is wider than the page by no more than this is narrowed instead of being divided.
constexpr Twips toleratedExcess = twipsPerInch / 4;

Twips dayWidth(const Options &options, Twips besideDays)
{
    if (options.gb_ReportFitToPage) {
        const qint64 rounded =
            roundHalfAwayFromZero(Fraction::fromDouble(fittedColumnWidth(options, besideDays) * hundredths));
        return Twips(rounded * twipsPerInch / hundredths);
    }
    const double most = PageSetup::of(options).printable().width();
    const double wanted = options.gi_ReportColumnWidth * twipsPerInch;
    return Twips(wanted > 0 ? std::min(wanted, most) : twipsPerInch);
}

/// The first of the items, and those from `begin` up to `end`.
template <typename Item>
std::vector<Item> titleAnd(const std::vector<Item> &items, qsizetype begin, qsizetype end)
{
    std::vector<Item> part{items.front()};
    part.insert(part.end(), items.begin() + begin, items.begin() + end);
    return part;
}

std::vector<Table> dividedByWidth(const Table &table, Twips available)
{
    std::vector<Table> parts;
    const qsizetype count = std::ssize(table.columns);
    for (qsizetype begin = 1, end = 1; begin < count; begin = end) {
        Twips width = table.columns.front().width + table.columns[end++].width;
        while (end < count && width + table.columns[end].width <= available + toleratedExcess)
            width += table.columns[end++].width;

        Table &part = parts.emplace_back(Table{
            .columns = titleAnd(table.columns, begin, end), .font = table.font, .padding = table.padding});
        for (const Row &row : table.rows)
            part.rows.push_back({titleAnd(row.cells, begin, end)});
    }
    return parts;
}

} // namespace

DateRange reportDays(const Context &context)
{
    return DateRange::starting(context.weekOf(context.session.gdt_CurrentDate).first,
                               reportDayCount(context.options));
}

Table weekTable(const Context &context, const WeekStyle &style, const std::vector<WeekRow> &rows,
                const EntryWriter &writer)
{
    const DateRange days = reportDays(context);
    const Twips width = dayWidth(context.options, style.besideDays);

    Table table{.columns = {{style.heading, twipsPerInch}}, .font = style.font, .padding = style.padding};
    for (QDate day = days.first; day <= days.last; day = day.addDays(1))
        table.columns.push_back({formatDate(day, u"ddd") + '\n' + formatDate(day, u"mmm d"), width});
    for (Column &column : table.columns)
        column.headingAlign = Align::Centre;

    for (const WeekRow &row : rows) {
        std::vector<Cell> &cells = table.addRow({row.title}).cells;
        cells.front().repeated = row.title;
        cells.resize(table.columns.size());
        for (const Entry &entry : row.entries)
            writer.append(cells.at(1 + days.first.daysTo(entry.sday)).text, entry);
    }
    return table;
}

Document weekDocument(const Context &context, Table table, QStringView dateFormat)
{
    const DateRange days = reportDays(context);
    QString title = context.session.openScheduleName().trimmed() + " - " + formatDate(days.first, dateFormat);
    if (days.dayCount() > 1)
        title += " to " + formatDate(days.last, dateFormat);
    if (context.options.gb_ReportFitToPage)
        return tableReport(context, title, std::move(table));

    Document document = startReport(context, table.font);
    for (Table &part : dividedByWidth(table, document.page.printable().width()))
        PrintHeaderFooter(document, table.font, title).blocks.emplace_back(std::move(part));
    return document;
}

} // namespace ombrivel
