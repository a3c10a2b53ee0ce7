#include "printing/ReportPages.h"

#include "core/Context.h"
#include "platform/DateFormat.h"

namespace ombrivel {

Document startReport(const Context &context, const ReportFont &font)
{
    return {.page = PageSetup::of(context.options),
            .footer = Footer{formatDate(context.today(), gs_ShortDateFormat), enlarged(font, 2)}};
}

Chapter &PrintHeaderFooter(Document &document, const ReportFont &font, const QString &title)
{
    return document.chapters.emplace_back(Chapter{title, enlarged(font, 3), TitleStyle::Plain});
}

Chapter &PrintHeaderFooterLines(Document &document, const ReportFont &font, const QString &title)
{
    return document.chapters.emplace_back(Chapter{title, enlarged(font, 2), TitleStyle::Ruled});
}

Document tableReport(const Context &context, const QString &title, Table table)
{
    Document document = startReport(context, table.font);
    Chapter &chapter = PrintHeaderFooter(document, table.font, title);
    chapter.blocks.emplace_back(std::move(table));
    return document;
}

} // namespace ombrivel
