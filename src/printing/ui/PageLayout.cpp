#include "printing/ui/PageLayout.h"

#include "printing/ui/TableMeasure.h"
#include "printing/ui/Typesetter.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <utility>

namespace ombrivel {

namespace {

/// Printers leave about this much of the paper's edge blank.
constexpr Twips unprintableEdge = 300;
constexpr Twips gapAboveFooter = 120;
constexpr Twips gapAboveRule = 30;
/// A title or a heading row is repeated only while it takes less than this part of the page.
constexpr int repeatedPartDivisor = 3;

Twips indentOf(const MeasuredCell &cell, Twips textWidth)
{
    switch (cell.align) {
    case Align::Centre:
        return (cell.width - textWidth) / 2;
    case Align::Right:
        return cell.width - cell.inset - textWidth;
    case Align::Left:
        break;
    }
    return cell.inset;
}

/// Fills pages from top to bottom.
class PageFiller
{
public:
    explicit PageFiller(const Document &document);

    void add(const Chapter &chapter);
    PagedDocument finish();

private:
    Page &page() { return m_pages.back(); }
    Twips room() const { return m_bottom - m_y; }
    /// What the body has of a fresh page.
    Twips pageRoom() const { return m_bottom - m_bodyTop; }
    bool isRepeatable(Twips height) const { return height < pageRoom() / repeatedPartDivisor; }

    /// Begins a page with what `m_place` names, or with the rest of it.
    void startPage(bool withinRow = false);
    /// Starts a page unless `height` fits on this one or this one is still empty.
    void makeRoom(Twips height);
    void addFooter();

    void addParagraph(const Paragraph &paragraph, Twips keptWith);
    void addTable(const Table &table, MeasuredTable measured);
    void addPicture(const Picture &picture);
    Twips openingHeight(const Table &table, const MeasuredTable &measured) const;
    void addRow(MeasuredRow row, const std::optional<MeasuredRow> &heading = {});
    void place(const MeasuredRow &row);

    const Document &m_document;
    const QRect m_printable;
    Typesetter m_typesetter;
    std::vector<Page> m_pages;
    std::vector<PageStart> m_starts;
    std::vector<FilledTable> m_filledTables;
    /// What is being placed.
    PageStart m_place;
    std::size_t m_chapters = 0;

    std::optional<MeasuredRow> m_title;
    Twips m_titleTop = 0;
    Twips m_bodyTop = 0;
    Twips m_bottom;
    Twips m_footerTop = 0;
    Twips m_y = 0;
};

PageFiller::PageFiller(const Document &document)
    : m_document(document)
    , m_printable(document.page.printable())
    , m_bottom(m_printable.top() + m_printable.height())
{
    if (!document.footer)
        return;
    const Twips height = m_typesetter.lineHeight(m_typesetter.fontNumber(document.footer->font));
    m_footerTop =
        std::min(m_bottom + gapAboveFooter, document.page.size().height() - unprintableEdge - height);
    m_bottom = m_footerTop - gapAboveFooter;
}

void PageFiller::add(const Chapter &chapter)
{
    const Paragraph title = chapter.titleParagraph();
    const MeasuredRow titleRow = measure(m_typesetter, title, m_printable.width());
    const Twips titleRoom = titleRow.height() + title.spaceBelow;

    m_place = {.chapter = m_chapters++};
    m_title.reset();
    m_bodyTop = m_titleTop = m_printable.top();
    if (!title.text.isEmpty() && isRepeatable(titleRoom)) {
        if (chapter.titleStyle == TitleStyle::InMargin)
            m_titleTop = std::max(m_titleTop - titleRoom, std::min(m_titleTop, unprintableEdge));
        m_title = titleRow;
        m_bodyTop = m_titleTop + titleRoom;
    }
    startPage();
    if (!title.text.isEmpty() && !m_title)
        addParagraph(title, 0);

    // A paragraph waits until it is known how much of the next block has to follow it on its page.
    const Paragraph *waiting = nullptr;
    std::size_t waitingBlock = 0;
    const auto addWaiting = [&](Twips keptWith) {
        if (!waiting)
            return;
        m_place.block = waitingBlock;
        m_place.row.reset();
        addParagraph(*std::exchange(waiting, nullptr), keptWith);
    };
    for (std::size_t index = 0; index < chapter.blocks.size(); ++index) {
        const Block &block = chapter.blocks[index];
        if (const auto *table = std::get_if<Table>(&block)) {
            MeasuredTable measured = measure(m_typesetter, *table, m_printable.width());
            const Twips opening = openingHeight(*table, measured);
            const bool paragraphWaits = waiting != nullptr;
            addWaiting(opening);
            m_place.block = index;
            m_place.row.reset();
            if (!paragraphWaits)
                makeRoom(opening);
            addTable(*table, std::move(measured));
        } else if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            addWaiting(paragraph->spaceAbove
                       + m_typesetter.lineHeight(m_typesetter.fontNumber(paragraph->font)));
            waiting = paragraph;
            waitingBlock = index;
        } else {
            addPicture(std::get<Picture>(block));
        }
    }
    addWaiting(0);
}

PagedDocument PageFiller::finish()
{
    if (m_pages.empty())
        startPage();
    if (m_document.footer)
        addFooter();
    return {m_document.page.size(), m_typesetter.fonts(), std::move(m_pages), std::move(m_starts),
            std::move(m_filledTables)};
}

void PageFiller::startPage(bool withinRow)
{
    m_pages.emplace_back();
    PageStart &start = m_starts.emplace_back(m_place);
    start.withinRow = withinRow;
    start.titled = m_title.has_value();
    start.top = m_titleTop;
    m_y = m_titleTop;
    if (m_title)
        place(*m_title);
    m_y = m_bodyTop;
}

void PageFiller::makeRoom(Twips height)
{
    if (height > room() && m_y > m_bodyTop)
        startPage();
}

void PageFiller::addFooter()
{
    const Footer &footer = *m_document.footer;
    const int font = m_typesetter.fontNumber(footer.font);
    const Twips baseline = m_footerTop + m_typesetter.ascent(font);
    const Twips textWidth = m_typesetter.widthOfLine(font, footer.text);
    for (int number = 1; Page & each : m_pages) {
        const QString label = "Page " + QString::number(number++);
        const Twips width = m_typesetter.widthOfLine(font, label);
        each.texts.push_back({{m_printable.left(), baseline}, textWidth, font, footer.text});
        each.texts.push_back(
            {{m_printable.left() + m_printable.width() - width, baseline}, width, font, label});
    }
}

void PageFiller::addParagraph(const Paragraph &paragraph, Twips keptWith)
{
    const MeasuredRow row = measure(m_typesetter, paragraph, m_printable.width());
    const Twips below = paragraph.spaceBelow + (paragraph.ruled ? gapAboveRule : 0);
    makeRoom(paragraph.spaceAbove + row.height() + below + keptWith);
    if (m_y > m_bodyTop)
        m_y += paragraph.spaceAbove;
    addRow(row);
    if (paragraph.ruled) {
        const Twips y = m_y + gapAboveRule;
        page().rules.emplace_back(m_printable.left(), y, m_printable.left() + m_printable.width(), y);
    }
    m_y += below;
}

/// How much of a table has to fit on the page on which it begins.
Twips PageFiller::openingHeight(const Table &table, const MeasuredTable &measured) const
{
    if (measured.rows.empty() || (table.keptTogether && measured.height() <= pageRoom()))
        return measured.height();
    const MeasuredRow &first = measured.rows.front();
    const Twips whole = measured.headingHeight() + first.height();
    return whole <= pageRoom() ? whole : measured.headingHeight() + first.leastHeight();
}

void PageFiller::addTable(const Table &table, MeasuredTable measured)
{
    if (table.fillsPage && measured.height() < room()) {
        if (const Twips rowHeight = measured.stretchTo(room()))
            m_filledTables.push_back({m_place.chapter, m_place.block, rowHeight});
    }
    if (measured.heading)
        addRow(*measured.heading);
    if (!isRepeatable(measured.headingHeight()))
        measured.heading.reset();
    for (std::size_t index = 0; index < measured.rows.size(); ++index) {
        m_place.row = index;
        addRow(std::move(measured.rows[index]), measured.heading);
    }
}

void PageFiller::addPicture(const Picture &picture)
{
    QBuffer file;
    file.setData(picture.data);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    QRect rect(QPoint(), image.size().scaled(picture.box.size(), Qt::KeepAspectRatio));
    rect.moveCenter(picture.box.center());
    page().images.push_back({rect, image});
}

void PageFiller::addRow(MeasuredRow row, const std::optional<MeasuredRow> &heading)
{
    const auto turnPage = [&](bool withinRow) {
        startPage(withinRow);
        m_starts.back().headed = heading.has_value();
        if (heading)
            place(*heading);
    };
    const Twips roomOnFreshPage = pageRoom() - (heading ? heading->height() : 0);
    if (row.height() > room() && (row.height() <= roomOnFreshPage || row.leastHeight() > room()))
        turnPage(false);

    // The text with which the row goes on after its last turn. It is joined once, not at every turn, which
    // would take time in the square of the row's lines: a row of a month may run over many pages.
    std::optional<std::size_t> lastTurn;
    const auto keepRest = [&](const MeasuredRow &rest) {
        if (lastTurn) {
            for (const MeasuredCell &cell : rest.cells)
                m_starts[*lastTurn].rest.push_back(cell.lines.join('\n'));
        }
    };
    // Each turn takes a line from every cell, so this ends even where a single line is too high for the page.
    while (row.height() > room()) {
        const MeasuredRow top = row.takeTop(room());
        place(top);
        if (std::ranges::all_of(row.cells, &QStringList::isEmpty, &MeasuredCell::lines)) {
            keepRest(top);
            return;
        }
        turnPage(true);
        row.repeatHeads(room());
        lastTurn = m_starts.size() - 1;
        for (const MeasuredCell &cell : top.cells)
            m_starts.back().above.push_back(cell.lines.join('\n'));
    }
    keepRest(row);
    place(row);
}

void PageFiller::place(const MeasuredRow &row)
{
    const Twips height = row.height();
    Twips left = m_printable.left();
    for (const MeasuredCell &cell : row.cells) {
        if (row.framed)
            page().boxes.push_back({QRect(left, m_y, cell.width, height), cell.shade});
        Twips baseline = m_y + row.inset + m_typesetter.ascent(cell.font);
        for (const QString &line : cell.lines) {
            if (!line.isEmpty()) {
                const Twips width = m_typesetter.widthOfLine(cell.font, line);
                page().texts.push_back({{left + indentOf(cell, width), baseline}, width, cell.font, line});
            }
            baseline += cell.lineHeight;
        }
        left += cell.width;
    }
    m_y += height;
}

} // namespace

PagedDocument layOut(const Document &document)
{
    PageFiller filler(document);
    for (const Chapter &chapter : document.chapters)
        filler.add(chapter);
    return filler.finish();
}

} // namespace ombrivel
