#include "printing/PageSetup.h"

#include "core/Context.h"
#include "core/OptionTable.h"
#include "platform/NumberFormat.h"

#include <algorithm>

namespace ombrivel {

namespace {

struct Paper
{
    int code;
    QSize size;
};

constexpr Paper papers[] = {
    {letterPaperCode, {12240, 15840}},
    {3, {15840, 24480}}, // Tabloid
    {5, {12240, 20160}}, // Legal
    {6, {7920, 12240}},  // Statement
    {7, {10440, 15120}}, // Executive
    {8, {16838, 23811}}, // A3
    {a4PaperCode, {11906, 16838}},
    {11, {8391, 11906}},  // A5
    {12, {14570, 20636}}, // B4
    {13, {10318, 14570}}, // B5
    {14, {12240, 18720}}, // Folio
};

constexpr Twips leastPrintable = 2 * twipsPerInch;

/// Two opposite margins, both reduced when they leave too little of the paper between them.
std::pair<Twips, Twips> marginsWithin(Twips extent, const QString &firstText, const QString &secondText)
{
    const qint64 first = std::max(0, leadingNumber(firstText));
    const qint64 second = std::max(0, leadingNumber(secondText));
    const qint64 most = extent - leastPrintable;
    const qint64 sum = std::max(first + second, most);
    return {Twips(first * most / sum), Twips(second * most / sum)};
}

} // namespace

PageSetup PageSetup::of(const Options &options)
{
    PageSetup page{.paperCode = isKnownPaper(options.gs_PaperSize) ? options.gs_PaperSize : letterPaperCode,
                   .landscape = options.gi_Orientation == landscapeCode,
                   .printer = options.gs_PrinterDevice};
    const auto [left, right] =
        marginsWithin(page.size().width(), options.gs_MarginLeft, options.gs_MarginRight);
    const auto [top, bottom] =
        marginsWithin(page.size().height(), options.gs_MarginTop, options.gs_MarginBottom);
    page.margins = {left, top, right, bottom};
    return page;
}

QSize PageSetup::size() const
{
    const auto *paper = std::ranges::find(papers, paperCode, &Paper::code);
    const QSize upright = (paper == std::end(papers) ? papers[0] : *paper).size;
    return landscape ? upright.transposed() : upright;
}

bool isKnownPaper(int paperCode)
{
    return std::ranges::count(papers, paperCode, &Paper::code) > 0;
}

void storePageSetup(Context &context, const PageSetup &page)
{
    Options changed = context.options;
    changed.gs_MarginTop = QString::number(page.margins.top());
    changed.gs_MarginBottom = QString::number(page.margins.bottom());
    changed.gs_MarginLeft = QString::number(page.margins.left());
    changed.gs_MarginRight = QString::number(page.margins.right());
    changed.gi_Orientation = page.landscape ? landscapeCode : portraitCode;
    changed.gs_PaperSize = page.paperCode;
    changed.gs_PrinterDevice = page.printer;

    Transaction transaction(context.db);
    SetOption(context.db, "margintop", changed.gs_MarginTop);
    SetOption(context.db, "marginbottom", changed.gs_MarginBottom);
    SetOption(context.db, "marginleft", changed.gs_MarginLeft);
    SetOption(context.db, "marginright", changed.gs_MarginRight);
    transaction.commit();
    context.options = changed;
}

} // namespace ombrivel
