#include "printing/ui/Typesetter.h"

#include "platform/NumberFormat.h"

#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace ombrivel {

namespace {

/// Up to here no character changes the width of its neighbour.
constexpr char16_t endOfLatin = 0x250;
constexpr double notMeasured = -1;

QFont fontInTwips(const ReportFont &description)
{
    QFont font = toFont(description);
    font.setPixelSize(printedSize(description) * twipsPerPoint);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning and ligatures a line is as wide as its characters, and a PDF file can be searched for
    // "Office". Scripts that cannot do without shaping still get it.
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace

QFont fontFor(const QFont &font, QStringView text)
{
    // Qt leaves Arabic letters unjoined where shaping is only preferred away.
    if (std::ranges::none_of(text,
                             [](QChar character) { return character.script() == QChar::Script_Arabic; }))
        return font;
    QFont joining = font;
    joining.setStyleStrategy(QFont::NoSubpixelAntialias);
    return joining;
}

QFont toFont(const ReportFont &font)
{
    return {font.ls_ReportFont, printedSize(font), font.lb_ReportFontBold ? QFont::Bold : QFont::Normal,
            font.lb_ReportFontItalic};
}

ReportFont toReportFont(const QFont &font)
{
    return {font.family(), int(roundHalfToEven(Fraction::fromDouble(font.pointSizeF()))), font.bold(),
            font.italic()};
}

int Typesetter::fontNumber(const ReportFont &font)
{
    const auto number = std::ranges::find(m_faces, font, &Face::description) - m_faces.begin();
    if (number == std::ssize(m_faces)) {
        const QFont made = fontInTwips(font);
        const QFontMetricsF metrics(made);
        m_faces.push_back({font, made, metrics, std::max(1, qCeil(metrics.lineSpacing())),
                           qCeil(metrics.ascent()), std::vector<double>(endOfLatin, notMeasured)});
    }
    return int(number);
}

std::vector<QFont> Typesetter::fonts() const
{
    std::vector<QFont> fonts;
    for (const Face &face : m_faces)
        fonts.push_back(face.font);
    return fonts;
}

Twips Typesetter::widthOfLine(int font, const QString &line)
{
    Face &face = m_faces[font];
    double width = 0;
    for (const QChar character : line) {
        if (character.unicode() >= endOfLatin) {
            const QFont shown = fontFor(face.font, line);
            return qCeil(shown == face.font ? face.metrics.horizontalAdvance(line)
                                            : QFontMetricsF(shown).horizontalAdvance(line));
        }
        double &advance = face.advances[character.unicode()];
        if (advance < 0)
            advance = face.metrics.horizontalAdvance(QString(character));
        width += advance;
    }
    return qCeil(width);
}

Twips Typesetter::widthOfText(int font, const QString &text)
{
    Twips widest = 0;
    for (const QString &line : linesOf(text))
        widest = std::max(widest, widthOfLine(font, line));
    return widest;
}

QStringList Typesetter::wrap(int font, const QString &text, Twips width)
{
    QStringList lines;
    for (const QString &line : linesOf(text))
        breakLine(font, line, width, lines);
    return lines;
}

/// The length of the longest start of the line that fits and ends in one of `breakAfter`; 0 when none does.
qsizetype Typesetter::lengthThatFits(int font, const QString &line, Twips width, QStringView breakAfter)
{
    qsizetype fitting = 0;
    for (qsizetype length = 1; length <= line.size(); ++length) {
        if (!breakAfter.contains(line[length - 1]))
            continue;
        if (widthOfLine(font, line.first(length).trimmed()) > width)
            break;
        fitting = length;
    }
    return fitting;
}

// The Unicode rules alone would cut "9:00am-5:00pm" after a colon, and never after its hyphen.
void Typesetter::breakLine(int font, QString line, Twips width, QStringList &lines)
{
    while (widthOfLine(font, line) > width) {
        line = line.trimmed();
        qsizetype length = lengthThatFits(font, line + ' ', width, u" ");
        if (length == 0)
            length = lengthThatFits(font, line, width, u"-@");
        if (length > 0) {
            lines.append(line.left(length).trimmed());
        } else {
            length = (line + ' ').indexOf(' ');
            breakWord(font, line.first(length), width, lines);
        }
        line = line.mid(length).trimmed();
        if (line.isEmpty())
            return;
    }
    lines.append(line);
}

void Typesetter::breakWord(int font, const QString &word, Twips width, QStringList &lines) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(word, fontFor(m_faces[font].font, word));
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
        part.setLineWidth(std::max(1, width));
        lines.append(word.mid(part.textStart(), part.textLength()).trimmed());
    }
    layout.endLayout();
}

} // namespace ombrivel
