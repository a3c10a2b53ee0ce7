#include "printing/ui/TableMeasure.h"

#include "printing/ui/Typesetter.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace ombrivel {

namespace {

constexpr Twips fittingAllowance = 300;
constexpr int repeatedHeadDivisor = 4;

qint64 sumOf(const std::vector<Twips> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), qint64(0));
}

/// Cuts the widest columns to one width, such that all fit into `available`.
void narrowWidest(std::vector<Twips> &widths, Twips available)
{
    std::vector<Twips> ascending = widths;
    std::ranges::sort(ascending);
    Twips room = available;
    for (int remaining = int(ascending.size()); const Twips width : ascending) {
        const Twips share = room / remaining--;
        if (width > share) {
            std::ranges::replace_if(
                widths, [share](Twips each) { return each > share; }, share);
            return;
        }
        room -= width;
    }
}

/// Takes from each column in proportion to what it has beyond its need, and only then wraps the widest.
std::vector<Twips> narrowed(const std::vector<Twips> &wanted, std::vector<Twips> needed, Twips available)
{
    const qint64 spare = available - sumOf(needed);
    if (spare <= 0) {
        narrowWidest(needed, available);
        return needed;
    }
    const qint64 slack = sumOf(wanted) - sumOf(needed);
    for (std::size_t column = 0; column < needed.size(); ++column)
        needed[column] += Twips((wanted[column] - needed[column]) * spare / slack);
    return needed;
}

void widenToTexts(Typesetter &typesetter, const Row &row, std::vector<Twips> &widths)
{
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const Cell &cell = row.cells[column];
        widths[column] =
            std::max(widths[column], typesetter.widthOfText(typesetter.fontNumber(*cell.font), cell.text));
    }
}

MeasuredRow measureRow(Typesetter &typesetter, const Row &row, const std::vector<Twips> &widths,
                       Twips padding)
{
    MeasuredRow measured{.inset = Table::topInset + padding / 2, .minimumHeight = row.minimumHeight};
    measured.cells.reserve(widths.size());
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const Cell &cell = row.cells[column];
        const Twips width = widths[column];
        const Twips inset = Table::sideInsetOf(width);
        const Twips room = Table::textRoomOf(width);
        const int font = typesetter.fontNumber(*cell.font);
        measured.cells.push_back({width, inset, font, typesetter.lineHeight(font), *cell.align, cell.shade,
                                  typesetter.wrap(font, cell.text, room)});
        if (!cell.repeated.isEmpty())
            measured.cells.back().repeated = typesetter.wrap(font, cell.repeated, room);
    }
    return measured;
}

/// How many lines stay on a page that has room for `fitting`: always more than half of those.
qsizetype linesBeforeCut(const QStringList &lines, qsizetype fitting)
{
    if (lines.size() <= fitting)
        return lines.size();
    const qsizetype gap = lines.lastIndexOf(QString(), fitting);
    return gap > fitting / 2 ? gap : fitting;
}

} // namespace

Twips MeasuredRow::height() const
{
    Twips text = 0;
    for (const MeasuredCell &cell : cells)
        text = std::max(text, cell.lineHeight * int(cell.lines.size()));
    return std::max(minimumHeight, text + 2 * inset);
}

Twips MeasuredRow::leastHeight() const
{
    Twips line = 0;
    for (const MeasuredCell &cell : cells)
        line = std::max(line, cell.lineHeight);
    return std::max(line + 2 * inset, std::min(height(), twipsPerInch));
}

MeasuredRow MeasuredRow::takeTop(Twips room)
{
    minimumHeight = 0;
    MeasuredRow top = *this;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        MeasuredCell &cell = cells[column];
        const int fitting = std::max(1, (room - 2 * inset) / cell.lineHeight);
        const qsizetype taken = linesBeforeCut(cell.lines, fitting);
        top.cells[column].lines = cell.lines.first(taken);
        cell.lines.remove(0, taken);
        if (!cell.lines.isEmpty() && cell.lines.front().isEmpty())
            cell.lines.removeFirst();
    }
    return top;
}

void MeasuredRow::repeatHeads(Twips room)
{
    for (MeasuredCell &cell : cells) {
        // Less than `takeTop` takes, so the row still gets shorter with every page.
        if (cell.repeated.size() * cell.lineHeight < (room - 2 * inset) / repeatedHeadDivisor)
            cell.lines = cell.repeated + cell.lines;
    }
}

Twips MeasuredTable::height() const
{
    qint64 sum = headingHeight();
    for (const MeasuredRow &row : rows)
        sum += row.height();
    return Twips(std::min<qint64>(sum, std::numeric_limits<Twips>::max() / 2));
}

Twips MeasuredTable::stretchTo(Twips wanted)
{
    std::vector<Twips> descending;
    for (const MeasuredRow &row : rows)
        descending.push_back(row.height());
    std::ranges::sort(descending, std::greater());

    Twips room = wanted - headingHeight();
    for (int remaining = int(descending.size()); const Twips rowHeight : descending) {
        const Twips share = room / remaining--;
        if (rowHeight <= share) {
            for (MeasuredRow &row : rows)
                row.minimumHeight = std::max(row.minimumHeight, share);
            return share;
        }
        room -= rowHeight;
    }
    return 0;
}

std::vector<Twips> columnWidths(Typesetter &typesetter, const Table &table, Twips available)
{
    std::vector<Twips> wanted;
    for (const Column &column : table.columns)
        wanted.push_back(std::max(column.width, 2 * Table::sideInset));
    if (table.fit == Table::Fit::None) {
        narrowWidest(wanted, available);
        return wanted;
    }

    std::vector<Twips> body(wanted.size());
    for (std::size_t index = 0; index < table.rows.size(); ++index)
        widenToTexts(typesetter, table.resolvedRow(index), body);
    std::vector<Twips> all = body;
    if (table.hasHeading)
        widenToTexts(typesetter, table.resolvedHeading(), all);

    const std::vector<Twips> &fitted = table.fit == Table::Fit::Body ? body : all;
    std::vector<Twips> needed;
    for (std::size_t column = 0; column < wanted.size(); ++column) {
        wanted[column] = std::max(wanted[column], fitted[column] + fittingAllowance);
        needed.push_back(std::min(wanted[column], all[column] + 2 * Table::sideInset));
    }
    return sumOf(wanted) <= available ? wanted : narrowed(wanted, needed, available);
}

MeasuredTable measure(Typesetter &typesetter, const Table &table, Twips available)
{
    MeasuredTable measured;
    if (table.columns.empty())
        return measured;

    const std::vector<Twips> widths = columnWidths(typesetter, table, available);
    if (table.hasHeading) {
        measured.heading = measureRow(typesetter, table.resolvedHeading(), widths,
                                      table.rowPadding() + table.headingPadding);
    }
    measured.rows.reserve(table.rows.size());
    for (std::size_t index = 0; index < table.rows.size(); ++index)
        measured.rows.push_back(measureRow(typesetter, table.resolvedRow(index), widths, table.rowPadding()));
    return measured;
}

MeasuredRow measure(Typesetter &typesetter, const Paragraph &paragraph, Twips available)
{
    const int font = typesetter.fontNumber(paragraph.font);
    return {.cells = {{.width = available,
                       .font = font,
                       .lineHeight = typesetter.lineHeight(font),
                       .lines = typesetter.wrap(font, paragraph.text, available)}},
            .framed = false};
}

} // namespace ombrivel
