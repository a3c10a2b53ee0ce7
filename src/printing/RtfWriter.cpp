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
    explicit RtfWriter(const ColumnWidths &widthsOf)
        : m_widthsOf(widthsOf)
    {}

    void add(const Chapter &chapter);
    QByteArray file(const PageSetup &page) const;

private:
    void add(const Paragraph &paragraph, bool ruledAbove = false);
    void add(const Table &table);
    void add(const Picture & /*picture*/) {}
    void addRow(const Row &row, const std::vector<Twips> &widths, Twips padding, const char *rowWords);
    QByteArray run(const QString &text, const ReportFont &font);
    QByteArray border(const char *side);
    /// Colour 0 is the reader's own.
    qint64 colorNumber(StoredColor color) { return indexIn(m_colors, color) + 1; }

    const ColumnWidths &m_widthsOf;
    std::vector<QString> m_faces{ReportFont().ls_ReportFont};
    std::vector<StoredColor> m_colors;
    QByteArray m_body;
};

void RtfWriter::add(const Chapter &chapter)
{
    if (!m_body.isEmpty())
        m_body += "\\page\n";
    if (!chapter.title.isEmpty()) {
        Paragraph title = chapter.titleParagraph();
        title.ruled = chapter.titleStyle == TitleStyle::Ruled;
        add(title, title.ruled);
    }
    for (const Block &block : chapter.blocks)
        std::visit([this](const auto &content) { add(content); }, block);
}

void RtfWriter::add(const Paragraph &paragraph, bool ruledAbove)
{
    m_body += "\\pard\\keepn" + word("sb", paragraph.spaceAbove) + word("sa", paragraph.spaceBelow);
    if (ruledAbove)
        m_body += border("\\brdrt");
    if (paragraph.ruled)
        m_body += border("\\brdrb");
    m_body += run(paragraph.text, paragraph.font) + "\\par\n";
}

void RtfWriter::add(const Table &table)
{
    if (table.columns.empty())
        return;
    const std::vector<Twips> widths = m_widthsOf(table);
    if (table.hasHeading)
        addRow(table.resolvedHeading(), widths, table.rowPadding() + table.headingPadding, "\\trhdr\\trkeep");
    for (std::size_t index = 0; index < table.rows.size(); ++index)
        addRow(table.resolvedRow(index), widths, table.rowPadding(), "\\trkeep");
    // Two tables with no paragraph between them would be one.
    m_body += "\\pard{\\fs2\\par}\n";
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
    // page draws on the rows' common edge.
    const Twips space = Table::topInset + padding / 2;
    for (const Cell &cell : row.cells) {
        m_body +=
            "\\pard\\intbl" + word("sb", space) + word("sa", space - lineWidth) + alignmentWord(*cell.align);
        m_body += run(cell.text, *cell.font) + "\\cell\n";
    }
    m_body += "\\row\n";
}

QByteArray RtfWriter::run(const QString &text, const ReportFont &font)
{
    // Face and size before the group as well, so that they are the paragraph mark's, which sets the height of
    // an empty cell's line and the least height of any.
    const QByteArray face =
        word("f", indexIn(m_faces, font.ls_ReportFont)) + word("fs", 2LL * printedSize(font));
    return face + '{' + face + (font.lb_ReportFontBold ? "\\b" : "") + (font.lb_ReportFontItalic ? "\\i" : "")
           + ' ' + escaped(text) + '}';
}

QByteArray RtfWriter::border(const char *side)
{
    return side + ("\\brdrs" + word("brdrw", lineWidth)) + word("brdrcf", colorNumber(gridColor));
}

QByteArray RtfWriter::file(const PageSetup &page) const
{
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

QByteArray toRtf(const Document &document, const ColumnWidths &widthsOf)
{
    RtfWriter writer(widthsOf);
    for (const Chapter &chapter : document.chapters)
        writer.add(chapter);
    return writer.file(document.page);
}

} // namespace ombrivel
