#include "printing/ui/ListPreview.h"

#include "printing/ReportPages.h"
#include "printing/ui/DocumentView.h"

namespace ombrivel {

ListPreview::ListPreview(Frame &frame)
    : ReportWindow(frame, Form::printlist, "Print Preview", FontFamily::PrintGrid)
{
    arrange();
    refreshButton()->hide();
}

void ListPreview::PrintPreviewBBlist(PrintedList list)
{
    m_list = std::move(list);
    refresh();
    view().showPage(0);
}

std::optional<Document> ListPreview::createreportglobal()
{
    options().setFont(FontFamily::PrintGrid, reportFont());
    Table table = listTable(m_list, reportFont());
    if (table.columns.empty()) {
        prompter().warn("Error creating daily report.");
        return std::nullopt;
    }
    setWindowTitle(m_list.gs_PrintTitle);
    return tableReport(context(), m_list.gs_PrintTitle, std::move(table));
}

} // namespace ombrivel
