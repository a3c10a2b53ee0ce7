#include "printing/Document.h"

#include <QStringList>

#include <algorithm>

namespace ombrivel {

namespace {

constexpr int smallestFontSize = 1;
constexpr int largestFontSize = 96;
constexpr Twips gapBelowTitle = 200;
constexpr Twips gapBelowTitleInMargin = 100;

} // namespace

ReportFont enlarged(ReportFont font, int points)
{
    font.li_ReportFontSize = printedSize(font) + points;
    return font;
}

ReportFont emboldened(ReportFont font)
{
    font.lb_ReportFontBold = true;
    return font;
}

int printedSize(const ReportFont &font)
{
    return std::clamp(font.li_ReportFontSize, smallestFontSize, largestFontSize);
}

QStringList linesOf(const QString &text)
{
    const auto isControl = [](QChar character) { return character.unicode() < u' '; };
    if (std::ranges::none_of(text, isControl))
        return {text};

    QStringList lines = QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    for (QString &line : lines)
        std::ranges::replace_if(line, isControl, QChar(u' '));
    return lines;
}

Row &Table::addRow(const QStringList &texts)
{
    Row &row = rows.emplace_back();
    row.cells.reserve(texts.size());
    for (const QString &text : texts)
        row.cells.push_back({text});
    return row;
}

Twips Table::sideInsetOf(Twips width)
{
    constexpr int narrowInsetDivisor = 12;
    return std::min(sideInset, width / narrowInsetDivisor);
}

Twips Table::textRoomOf(Twips width)
{
    const Twips inset = sideInsetOf(width);
    return width - inset - inset / 2;
}

Twips Table::rowPadding() const
{
    return std::clamp(padding, 0, twipsPerInch);
}

Row Table::resolvedHeading() const
{
    Row row;
    for (const Column &column : columns)
        row.cells.push_back({column.heading, column.headingAlign, enlarged(font, 1), headingShade});
    return row;
}

Row Table::resolvedRow(std::size_t index) const
{
    Row row = rows[index];
    row.cells.resize(columns.size());
    for (std::size_t column = 0; column < columns.size(); ++column) {
        Cell &cell = row.cells[column];
        if (!cell.align)
            cell.align = columns[column].align;
        if (!cell.font)
            cell.font = row.font.value_or(font);
        if (!cell.shade && striped && index % 2 == 1)
            cell.shade = stripeShade;
    }
    return row;
}

Paragraph Chapter::titleParagraph() const
{
    return {.text = title,
            .font = titleFont,
            .spaceBelow = titleStyle == TitleStyle::InMargin ? gapBelowTitleInMargin : gapBelowTitle};
}

} // namespace ombrivel
