#pragma once

#include "printing/PrintBuffer.h"
#include "printing/ui/ReportWindow.h"

namespace ombrivel {

/// The window `printlist`, the one preview for all lists that have no report window of their own.
class ListPreview : public ReportWindow
{
public:
    explicit ListPreview(Frame &frame);

    /// There is nothing to build until the window has been given a list.
    bool load() override { return true; }

    /// Shows the list, and keeps it until it is given another.
    void PrintPreviewBBlist(PrintedList list);

protected:
    std::optional<Document> build() override { return createreportglobal(); }

private:
    std::optional<Document> createreportglobal();

    PrintedList m_list;
};

} // namespace ombrivel
