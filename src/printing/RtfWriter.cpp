#include "printing/RtfWriter.h"

#include <QStringList>

#include <algorithm>

namespace ombrivel {

namespace {

/// A control word with its number.
QByteArray word(const char *name, qint64 number)
{
    return '\\' + QByteArray(name) + QByteArray::number(number);
}

/// The height of a paragraph that only separates what is around it, whatever its font.
constexpr Twips separatorHeight = 1;

/// An empty paragraph of that height, with the paragraph's words.
QByteArray separator(const char *words)
{
    return "\\pard" + QByteArray(words) + word("sl", -separatorHeight) + "\\slmult0{\\fs2\\par}\n";
}

/// Writes a text in ASCII, whatever it holds. Readers that know no Unicode show a question mark beyond
/// Latin-1.
QByteArray escaped(const QString &text)
{
    constexpr char16_t lastAscii = 0x7e;
    constexpr char16_t firstLatin1Letter = 0xa0;
    constexpr char16_t lastLatin1Letter = 0xff;

    QByteArray result;
    for (const QChar character : linesOf(text).join('\n')) {
        const char16_t code = character.unicode();
        if (code == u'\n')
            result += "\\line ";
        else if (code == u'\\' || code == u'{' || code == u'}')
            result.append('\\').append(char(code));
        else if (code <= lastAscii)
            result += char(code);
        else if (firstLatin1Letter <= code && code <= lastLatin1Letter)
            result += "\\'" + QByteArray::number(code, 16);
        else
            result += word("u", qint16(code)) + "\\'3f";
    }
    return result;
}

/// The text with each line whose first letter that has a direction runs from right to left embedded as
/// right-to-left text. The printed page lays each line out in the direction of its own first such letter,
/// where a reader would lay it out in the paragraph's, and a reader of RTF that knows of right-to-left
/// paragraphs misplaces the digits and Latin words in them.
QString withLineDirections(const QString &text)
{
    constexpr char16_t rightToLeftEmbedding = 0x202b;
    constexpr char16_t endOfEmbedding = 0x202c;
    QStringList lines = linesOf(text);
    for (QString &line : lines) {
        if (line.isRightToLeft())
            line = QChar(rightToLeftEmbedding) + line + QChar(endOfEmbedding);
    }
    return lines.join('\n');
}

const char *alignmentWord(Align align)
{
    switch (align) {
    case Align::Centre:
        return "\\qc";
    case Align::Right:
        return "\\qr";
    case Align::Left:
        break;
    }
    return "\\ql";
}

/// The room that the printed page gives a cell's text, as the cell's padding: all but one inset and a half
/// of its width, with the inset on the side that the text keeps to. Readers take `\clpadt` for the left side.
QByteArray cellPadding(Twips width, Align align)
{
    const Twips both = width - Table::textRoomOf(width);
    Twips left = Table::sideInsetOf(width);
    if (align == Align::Right)
        left = both - left;
    else if (align == Align::Centre)
        left = both / 2;
    return word("clpadt", left) + "\\clpadft3" + word("clpadr", both - left) + "\\clpadfr3";
}

/// The place of a value in a list, to which it is added if it is new.
template <typename Value>
qint64 indexIn(std::vector<Value> &values, const Value &value)
{
    const auto index = std::ranges::find(values, value) - values.begin();
    if (index == std::ssize(values))
        values.push_back(value);
    return index;
}

/// Collects the body, and with it the fonts and colours that the file has to list before the body.
class RtfWriter
{
public:
    RtfWriter(const ColumnWidths &widthsOf, const PageSetup &page, const std::vector<PageStart> &pageStarts,
              const std::vector<FilledTable> &filledTables);

    void add(const Chapter &chapter);
    QByteArray file();

private:
    /// Where in the document the writer is, in the order of the pages' starts.
    struct Place
    {
        std::size_t chapter = 0;
        std::size_t block = 0;
        std::size_t row = 0; ///< 0 before a table's body, then one more than the row's index.
        bool withinRow = false;

        auto operator<=>(const Place &) const = default;
    };
    static Place placeOf(const PageStart &start)
    {
        return {start.chapter, start.block, start.row ? *start.row + 1 : 0, start.withinRow};
    }
    /// The printed page that begins at the writer's place, if one does.
    const PageStart *pageStartingHere();
    /// Begins a page as the printed one begins: with the chapter's title where that page shows it. Otherwise
    /// the paragraph or the rows that follow begin it.
    void turnPage(const PageStart &start);
    void addTitle();
    /// Ends the rows of a table, and begins the page that waits, with an empty paragraph.
    void endRows();

    void add(const Paragraph &paragraph, bool atPageTop, bool ruledAbove = false);
    void add(const Table &table);
    void addRow(const Row &row, const std::vector<Twips> &widths, Twips padding, const char *rowWords);
    QByteArray run(const QString &text, const ReportFont &font);
    QByteArray border(const char *side);
    /// Colour 0 is the reader's own.
    qint64 colorNumber(StoredColor color) { return indexIn(m_colors, color) + 1; }

    const ColumnWidths &m_widthsOf;
    /// The printed pages that a chapter's first page does not begin.
    std::vector<PageStart> m_pageStarts;
    /// Where the first line of each chapter's pages begins.
    std::vector<Twips> m_chapterTops;
    const std::vector<FilledTable> &m_filledTables;
    const PageSetup &m_page;
    /// The top margin of the section being written: a title in the margin lies within it.
    Twips m_top = 0;
    std::size_t m_nextPageStart = 0;
    const Chapter *m_chapter = nullptr;
    Place m_place;
    /// The body ends with a table, which another table or the end of the file must not follow at once.
    bool m_afterTable = false;
    /// The body ends with a paragraph that has a line at its edge, which a table must not follow at once.
    bool m_afterRule = false;
    /// What is written next begins a page.
    bool m_pageBreakWaits = false;
    bool m_firstRow = false;
    std::vector<QString> m_faces{ReportFont().ls_ReportFont};
    std::vector<StoredColor> m_colors;
    QByteArray m_body;
};

RtfWriter::RtfWriter(const ColumnWidths &widthsOf, const PageSetup &page,
                     const std::vector<PageStart> &pageStarts, const std::vector<FilledTable> &filledTables)
    : m_widthsOf(widthsOf)
    , m_filledTables(filledTables)
    , m_page(page)
{
    // Those that go on with a paragraph are passed over: the reader divides a paragraph itself.
    for (std::size_t index = 0; index < pageStarts.size(); ++index) {
        const PageStart &start = pageStarts[index];
        if (index == 0 || pageStarts[index - 1].chapter != start.chapter)
            m_chapterTops.push_back(start.top);
        else
            m_pageStarts.push_back(start);
    }
}

const PageStart *RtfWriter::pageStartingHere()
{
    while (m_nextPageStart < m_pageStarts.size() && placeOf(m_pageStarts[m_nextPageStart]) < m_place)
        ++m_nextPageStart;
    if (m_nextPageStart < m_pageStarts.size() && placeOf(m_pageStarts[m_nextPageStart]) == m_place)
        return &m_pageStarts[m_nextPageStart++];
    return nullptr;
}

void RtfWriter::add(const Chapter &chapter)
{
    const bool onNewPage = m_chapter != nullptr;
    endRows();
    m_place = {.chapter = onNewPage ? m_place.chapter + 1 : 0};
    m_chapter = &chapter;
    m_pageBreakWaits = onNewPage;
    const Twips top =
        m_place.chapter < m_chapterTops.size() ? m_chapterTops[m_place.chapter] : m_page.margins.top();
    if (!onNewPage || top != m_top) {
        // A section of its own where the chapter's pages begin higher or lower than the last one's.
        if (onNewPage)
            m_body += "\\sect";
        m_body += "\\sectd" + word("pgwsxn", m_page.size().width()) + word("pghsxn", m_page.size().height())
                  + word("marglsxn", m_page.margins.left()) + word("margrsxn", m_page.margins.right())
                  + word("margtsxn", top) + word("margbsxn", m_page.margins.bottom())
                  + (m_page.landscape ? "\\lndscpsxn\n" : "\n");
        m_top = top;
        m_pageBreakWaits = false;
    }
    if (!chapter.title.isEmpty())
        addTitle();
    for (std::size_t index = 0; index < chapter.blocks.size(); ++index) {
        m_place = {.chapter = m_place.chapter, .block = index};
        if (const auto *paragraph = std::get_if<Paragraph>(&chapter.blocks[index])) {
            const PageStart *start = pageStartingHere();
            if (start)
                turnPage(*start);
            add(*paragraph, start != nullptr);
        } else if (const auto *table = std::get_if<Table>(&chapter.blocks[index])) {
            add(*table);
        }
    }
}

void RtfWriter::turnPage(const PageStart &start)
{
    m_pageBreakWaits = true;
    if (start.titled)
        addTitle();
}

void RtfWriter::addTitle()
{
    Paragraph title = m_chapter->titleParagraph();
    title.ruled = m_chapter->titleStyle == TitleStyle::Ruled;
    // The lines take room that the printed title, which has none, leaves below it.
    if (title.ruled)
        title.spaceBelow -= 2 * lineWidth;
    add(title, true, title.ruled);
}

void RtfWriter::add(const Paragraph &paragraph, bool atPageTop, bool ruledAbove)
{
    // The printed page drops the space above a paragraph at the top of its body.
    m_body += "\\pard\\keepn" + QByteArray(std::exchange(m_pageBreakWaits, false) ? "\\pagebb" : "")
              + word("sb", atPageTop ? 0 : paragraph.spaceAbove) + word("sa", paragraph.spaceBelow);
    if (ruledAbove)
        m_body += border("\\brdrt");
    if (paragraph.ruled)
        m_body += border("\\brdrb");
    m_body += run(paragraph.text, paragraph.font) + "\\par\n";
    m_afterTable = false;
    m_afterRule = ruledAbove || paragraph.ruled;
}

void RtfWriter::endRows()
{
    // Two tables with no paragraph between them would be one, and a file ends with a paragraph. It is a twip
    // high: one that begins a page leaves what follows it the printed page's room, and one that ends a table
    // fits below a table that fills its page. Some readers fail on a table that follows a paragraph with a
    // line at its edge: one stands between them too.
    if (std::exchange(m_pageBreakWaits, false))
        m_body += separator("\\pagebb");
    else if (m_afterTable)
        m_body += separator("");
    else if (m_afterRule)
        m_body += separator("\\keepn");
    m_afterTable = false;
    m_afterRule = false;
}

void RtfWriter::add(const Table &table)
{
    if (table.columns.empty())
        return;
    const std::vector<Twips> widths = m_widthsOf(table);
    const auto filled = std::ranges::find_if(m_filledTables, [&](const FilledTable &each) {
        return each.chapter == m_place.chapter && each.block == m_place.block;
    });
    // Less the height of the paragraph that has to follow the table, for which the page has to keep room.
    const Twips leastRowHeight = filled == m_filledTables.end() ? 0 : filled->rowHeight - separatorHeight;
    const Twips headingPadding = table.rowPadding() + table.headingPadding;
    // Each page's rows are a table of their own, under the heading row where the printed page repeats it, so
    // that every reader breaks the pages there, whether or not it repeats a heading row by itself.
    const auto beginRows = [&](bool headed) {
        endRows();
        m_firstRow = true;
        if (headed)
            addRow(table.resolvedHeading(), widths, headingPadding, "\\trhdr\\trkeep");
        m_afterTable = true;
    };
    const PageStart *start = pageStartingHere();
    if (start)
        turnPage(*start);
    beginRows(table.hasHeading);
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        m_place.row = index + 1;
        m_place.withinRow = false;
        if ((start = pageStartingHere())) {
            turnPage(*start);
            beginRows(start->headed);
        }
        // A row that the printed pages divide is as many rows here, one on each page.
        Row row = table.resolvedRow(index);
        row.minimumHeight = std::max(row.minimumHeight, leastRowHeight);
        m_place.withinRow = true;
        for (const PageStart *within = pageStartingHere(); within; within = pageStartingHere()) {
            Row part = row;
            part.minimumHeight = 0;
            for (std::size_t column = 0; column < part.cells.size(); ++column) {
                part.cells[column].text = within->above.at(column);
                if (!within->rest.empty())
                    row.cells[column].text = within->rest.at(column);
            }
            row.minimumHeight = 0;
            addRow(part, widths, table.rowPadding(), "\\trkeep");
            turnPage(*within);
            beginRows(within->headed);
        }
        addRow(row, widths, table.rowPadding(), "\\trkeep");
    }
}

void RtfWriter::addRow(const Row &row, const std::vector<Twips> &widths, Twips padding, const char *rowWords)
{
    // The cells' padding stands for the gap, so the table's left edge lies on the margin, as the text's does.
    m_body += "\\trowd\\trgaph0\\trleft0" + word("trrh", row.minimumHeight) + rowWords;
    const QByteArray frame =
        border("\\clbrdrt") + border("\\clbrdrl") + border("\\clbrdrb") + border("\\clbrdrr");
    Twips right = 0;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        m_body += frame;
        const Cell &cell = row.cells[column];
        if (cell.shade)
            m_body += word("clcbpat", colorNumber(*cell.shade));
        m_body += cellPadding(widths[column], *cell.align);
        right += widths[column];
        m_body += word("cellx", right) + '\n';
    }

    // A word processor adds the width of the line between two rows to the height of a row, which the printed
    // page draws on the rows' common edge, and that of the line above the first row to that row.
    const Twips space = Table::topInset + padding / 2;
    const Twips above = std::exchange(m_firstRow, false) ? space - lineWidth : space;
    for (const Cell &cell : row.cells) {
        m_body +=
            "\\pard\\intbl" + word("sb", above) + word("sa", space - lineWidth) + alignmentWord(*cell.align);
        m_body += run(cell.text, *cell.font) + "\\cell\n";
    }
    m_body += "\\row\n";
}

QByteArray RtfWriter::run(const QString &text, const ReportFont &font)
{
    // Readers give right-to-left script the "associated" face, size and style, and the others the plain
    // ones: both are the report's font. Face and size before the group as well, so that they are the
    // paragraph mark's, which sets the height of an empty cell's line and the least height of any.
    const qint64 faceNumber = indexIn(m_faces, font.ls_ReportFont);
    const qint64 halfPoints = 2LL * printedSize(font);
    const QByteArray face = "\\rtlch\\fcs1" + word("af", faceNumber) + word("afs", halfPoints)
                            + "\\ltrch\\fcs0" + word("f", faceNumber) + word("fs", halfPoints);
    QByteArray style;
    if (font.lb_ReportFontBold)
        style += "\\ab\\b";
    if (font.lb_ReportFontItalic)
        style += "\\ai\\i";
    return face + '{' + face + style + ' ' + escaped(withLineDirections(text)) + '}';
}

QByteArray RtfWriter::border(const char *side)
{
    return side + ("\\brdrs" + word("brdrw", lineWidth)) + word("brdrcf", colorNumber(gridColor));
}

QByteArray RtfWriter::file()
{
    const PageSetup &page = m_page;
    endRows();
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qint64 index = 0; QString face : m_faces)
        head += '{' + word("f", index++) + "\\fnil\\fcharset0 " + escaped(face.remove(';')) + ";}";
    head += "}\n{\\colortbl;";
    for (const StoredColor color : m_colors)
        head += word("red", color.red()) + word("green", color.green()) + word("blue", color.blue()) + ';';
    head += "}\n" + word("paperw", page.size().width()) + word("paperh", page.size().height())
            + word("margl", page.margins.left()) + word("margr", page.margins.right())
            + word("margt", page.margins.top()) + word("margb", page.margins.bottom())
            + (page.landscape ? "\\landscape\n" : "\n");
    return head + m_body + "}\n";
}

} // namespace

QByteArray toRtf(const Document &document, const ColumnWidths &widthsOf,
                 const std::vector<PageStart> &pageStarts, const std::vector<FilledTable> &filledTables)
{
    RtfWriter writer(widthsOf, document.page, pageStarts, filledTables);
    for (const Chapter &chapter : document.chapters)
        writer.add(chapter);
    return writer.file();
}

} // namespace ombrivel
