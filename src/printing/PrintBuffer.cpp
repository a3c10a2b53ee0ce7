#include "printing/PrintBuffer.h"

#include "core/Context.h"
#include "printing/ReportPages.h"

namespace ombrivel {

namespace {

constexpr Twips rowPadding = 150;
constexpr int footerSize = 10;

} // namespace

Table listTable(const PrintedList &list, const ReportFont &font)
{
    Table table{.font = font, .padding = rowPadding, .fit = Table::Fit::BodyAndHeading};
    if (list.ga_PrintCells.empty())
        return table;

    for (const QString &heading : list.ga_PrintCells.front()) {
        const std::size_t index = table.columns.size();
        Column &column = table.columns.emplace_back(Column{heading, 0});
        if (index < list.ga_PrintColWidths.size())
            column.width = list.ga_PrintColWidths[index];
        // A heading stands over its figures, as in the list on the screen.
        if (index < list.ga_PrintColAlign.size())
            column.align = column.headingAlign = list.ga_PrintColAlign[index];
    }
    table.rows.reserve(list.ga_PrintCells.size());
    for (std::size_t row = 1; row < list.ga_PrintCells.size(); ++row)
        table.addRow(list.ga_PrintCells[row]);
    return table;
}

Document PrintBuffer(const Context &context, const PrintedList &list)
{
    const ReportFont font = context.options.font(FontFamily::PrintGrid);
    Document document = tableReport(context, list.gs_PrintTitle, listTable(list, font));
    document.footer->font = {font.ls_ReportFont, footerSize, font.lb_ReportFontBold, false};
    return document;
}

} // namespace ombrivel
