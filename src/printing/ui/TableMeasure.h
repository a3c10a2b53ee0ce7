#pragma once

#include "printing/Document.h"

#include <QStringList>

namespace ombrivel {

class Typesetter;

/// A cell whose text has been broken into the lines that fit its column.
struct MeasuredCell
{
    Twips width = 0;
    Twips inset = 0;
    int font = 0;
    Twips lineHeight = 0;
    Align align = Align::Left;
    Shade shade;
    QStringList lines;
    QStringList repeated;
};

struct MeasuredRow
{
    std::vector<MeasuredCell> cells;
    Twips inset = 0; ///< Above the text, and below it.
    Twips minimumHeight = 0;
    bool framed = true;

    Twips height() const;
    /// The least of a row that is worth beginning at the foot of a page.
    Twips leastHeight() const;
    /// Moves the lines that fit into `room`, at least one of each cell, into a row of their own. A cell
    /// is cut at an empty line where one is near.
    MeasuredRow takeTop(Twips room);
    /// Heads what is left of each cell with its repeated lines, unless they would take much of `room`.
    void repeatHeads(Twips room);
};

struct MeasuredTable
{
    std::optional<MeasuredRow> heading;
    std::vector<MeasuredRow> rows;

    Twips headingHeight() const { return heading ? heading->height() : 0; }
    Twips height() const;
    /// Raises the lowest rows to one height, such that the table is `wanted` high, and gives that height: the
    /// least of every row of the body. 0 where the rows are too high for that.
    Twips stretchTo(Twips wanted);
};

/// The widths of a table's columns, which together are no more than `available`.
std::vector<Twips> columnWidths(Typesetter &typesetter, const Table &table, Twips available);

MeasuredTable measure(Typesetter &typesetter, const Table &table, Twips available);
/// A paragraph is a row of one cell without a frame.
MeasuredRow measure(Typesetter &typesetter, const Paragraph &paragraph, Twips available);

} // namespace ombrivel
