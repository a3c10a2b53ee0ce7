#include "printing/ui/Output.h"

#include "core/Context.h"
#include "core/DataFile.h"
#include "core/Failure.h"
#include "platform/Files.h"
#include "platform/ui/Desktop.h"
#include "printing/RtfWriter.h"
#include "printing/ui/PageLayout.h"
#include "printing/ui/PrinterSetup.h"
#include "printing/ui/SaveFileDialog.h"
#include "printing/ui/TableMeasure.h"
#include "printing/ui/Typesetter.h"
#include "widgets/Look.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <utility>

namespace ombrivel {

namespace {

QString titleOf(const Document &document)
{
    return document.chapters.empty() ? gs_AppTitle : document.chapters.front().title;
}

std::vector<int> allPages(const PagedDocument &paged)
{
    std::vector<int> pages(paged.pages.size());
    std::iota(pages.begin(), pages.end(), 0);
    return pages;
}

/// The pages that the user has asked for in the print dialog, in the order in which they are to be sent.
std::vector<int> chosenPages(const QPrinter &printer, const PagedDocument &paged)
{
    std::vector<int> pages = allPages(paged);
    if (const QPageRanges ranges = printer.pageRanges(); !ranges.isEmpty())
        std::erase_if(pages, [&](int page) { return !ranges.contains(page + 1); });
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);
    return pages;
}

/// The device paints on its whole paper. A page that is larger than that is reduced.
[[nodiscard]] bool paintPages(QPagedPaintDevice &device, const PagedDocument &paged,
                              const std::vector<int> &pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = std::min({double(device.logicalDpiX()) / twipsPerInch,
                                   double(device.width()) / paged.pageSize.width(),
                                   double(device.height()) / paged.pageSize.height()});
    painter.scale(scale, scale);
    for (bool first = true; const int page : pages) {
        if (!std::exchange(first, false) && !device.newPage())
            return false;
        paged.paint(painter, page);
    }
    return painter.end();
}

void saveBytes(const QByteArray &bytes, const QString &path, const QStringList &spared)
{
    writeChosenFile(path, spared, [&](QIODevice &file) { file.write(bytes); });
}

void writePdf(const Document &document, const PagedDocument &paged, const std::vector<int> &pages,
              const QString &path, const QStringList &spared)
{
    // Qt's writer does not notice a failed write, so it is given memory to write to.
    QBuffer memory;
    memory.open(QIODevice::WriteOnly);
    QPdfWriter writer(&memory);
    QPageLayout layout = toPageLayout(document.page);
    layout.setMargins({});
    writer.setPageLayout(layout);
    writer.setResolution(twipsPerInch);
    writer.setTitle(titleOf(document));
    writer.setCreator(gs_AppTitle);
    if (!paintPages(writer, paged, pages))
        throw FileError(EIO, "The PDF file could not be made.");
    saveBytes(memory.data(), path, spared);
}

QStringList liveDataFiles(Frame &frame)
{
    return dataFilesOf(frame.context());
}

} // namespace

void PrintOrPdf(Frame &frame, const Document &document, const PrintTarget &target)
{
    Prompter &prompter = frame.context().prompter;
    try {
        if (target.gb_ExportRtf) {
            saveRtf(document, target.gs_RtfFile, liveDataFiles(frame));
        } else if (target.gb_PrintToPdf) {
            savePdf(document, target.gs_PdfFile, liveDataFiles(frame));
        } else if (frame.desktop().hasPrinter()) {
            printWithDialog(frame, document);
        } else {
            prompter.warn("Can't get printer information.\n\n"
                          "Make sure that you have a printer installed and selected.",
                          "Error");
        }
    } catch (const WriteRefused &) {
        tellDataFilesSpared(prompter, target.gb_ExportRtf ? "Save RTF File" : "Save PDF File");
    } catch (const FileError &error) {
        prompter.critical(error.description());
    } catch (const ReportedFailure &) {
        // The user has been told.
    }
}

bool printWithDialog(Frame &frame, const Document &document)
{
    Desktop &desktop = frame.desktop();
    const PagedDocument paged = layOut(document);
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, document.page);
    printer.setDocName(titleOf(document));
    if (!desktop.choosePrinter(printer, int(paged.pages.size())))
        return false;

    const std::vector<int> pages = chosenPages(printer, paged);
    if (pages.empty())
        throw FileError(EINVAL, "The document has none of the chosen pages.");

    if (refuseDataFile(frame, printer.outputFileName(), gs_AppTitle))
        throw ReportedFailure(EPERM, "The data files cannot be printed into.");
    if (!printer.outputFileName().isEmpty()) {
        try {
            const ScopedCursor busy;
            writePdf(document, paged, pages, printer.outputFileName(), liveDataFiles(frame));
        } catch (const WriteRefused &) {
            tellDataFilesSpared(frame.context().prompter, gs_AppTitle);
            throw ReportedFailure(EPERM, "The data files cannot be printed into.");
        }
        return true;
    }
    const ScopedCursor busy;
    printer.setFullPage(true);
    const std::vector<int> sent = spoolerPicksPages(printer) ? allPages(paged) : pages;
    if (!printer.isValid() || !paintPages(printer, paged, sent) || printer.printerState() == QPrinter::Error)
        throw FileError(EIO, "The document could not be sent to the printer.");
    return true;
}

void savePdf(const Document &document, const QString &path, const QStringList &spared)
{
    const ScopedCursor busy;
    const PagedDocument paged = layOut(document);
    writePdf(document, paged, allPages(paged), path, spared);
}

void saveRtf(const Document &document, const QString &path, const QStringList &spared)
{
    const ScopedCursor busy;
    Typesetter typesetter;
    const Twips available = document.page.printable().width();
    const ColumnWidths widthsOf = [&](const Table &table) {
        return columnWidths(typesetter, table, available);
    };
    const PagedDocument paged = layOut(document);
    saveBytes(toRtf(document, widthsOf, paged.starts, paged.filledTables), path, spared);
}

} // namespace ombrivel
