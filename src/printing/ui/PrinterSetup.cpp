#include "printing/ui/PrinterSetup.h"

#include "core/Context.h"
#include "platform/ui/Desktop.h"
#include "widgets/Frame.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

namespace ombrivel {

namespace {

/// What the printer is now set to. A paper that we cannot lay out for leaves the earlier one.
PageSetup pageOf(const QPrinter &printer, const PageSetup &earlier)
{
    const QPageLayout layout = printer.pageLayout();
    const int paperCode = layout.pageSize().windowsId();
    return {.paperCode = isKnownPaper(paperCode) ? paperCode : earlier.paperCode,
            .landscape = layout.orientation() == QPageLayout::Landscape,
            .margins = (layout.margins(QPageLayout::Point) * twipsPerPoint).toMargins(),
            .printer = printer.printerName()};
}

} // namespace

QPageLayout toPageLayout(const PageSetup &page)
{
    return {QPageSize(QPageSize::id(page.paperCode)),
            page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            QMarginsF(page.margins) / twipsPerPoint, QPageLayout::Point};
}

void setUpPrinter(QPrinter &printer, const PageSetup &page)
{
    if (!page.printer.isEmpty() && QPrinterInfo::availablePrinterNames().contains(page.printer))
        printer.setPrinterName(page.printer);
    // One by one, so that margins which the printer refuses do not cost us the paper and its orientation.
    const QPageLayout layout = toPageLayout(page);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setPageMargins(layout.margins(), layout.units());
}

bool spoolerPicksPages(const QPrinter &printer)
{
    // Qt keeps the options for the spooler under this key, and has no public name for it.
    const auto spoolerOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    return printer.printEngine()->property(spoolerOptions).toStringList().contains("page-ranges");
}

bool choosePageSetup(Frame &frame)
{
    Context &context = frame.context();
    const PageSetup page = PageSetup::of(context.options);
    QPrinter printer;
    setUpPrinter(printer, page);
    if (frame.desktop().choosePageSetup(printer)) {
        storePageSetup(context, pageOf(printer, page));
        return true;
    }
    if (!frame.desktop().hasPrinter())
        context.prompter.inform("Make sure a printer is installed.", "Information");
    return false;
}

} // namespace ombrivel
