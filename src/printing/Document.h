#pragma once

#include "core/Workplace.h"
#include "printing/PageSetup.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// What is to be printed, as plain data. Every text is literal; only a line break has a meaning.
namespace ombrivel {

enum class Align { Left, Centre, Right };

/// A back colour, or none.
using Shade = std::optional<StoredColor>;

inline constexpr StoredColor headingShade = StoredColor::fromRgb(200, 200, 200);
inline constexpr StoredColor stripeShade = StoredColor::fromRgb(235, 235, 235);
inline constexpr StoredColor gridColor = StoredColor::fromRgb(140, 140, 140);
/// The width of every line that is drawn.
inline constexpr Twips lineWidth = 10;

/// The font so many points larger.
[[nodiscard]] ReportFont enlarged(ReportFont font, int points);
[[nodiscard]] ReportFont emboldened(ReportFont font);
/// The font's size in points, brought into the range that can be printed.
int printedSize(const ReportFont &font);

/// The lines of a text, whichever kind of line break it uses. An empty text has one.
QStringList linesOf(const QString &text);

/// What a cell leaves unset, it takes from its row, its column or its table. Text wraps, and starts at the
/// top.
struct Cell
{
    QString text;
    std::optional<Align> align;
    std::optional<ReportFont> font;
    Shade shade;
    QString repeated; ///< Heads the cell on each further page when its row has to be split.
};

struct Row
{
    std::vector<Cell> cells; ///< Those missing at the end are empty.
    std::optional<ReportFont> font;
    Twips minimumHeight = 0;
};

struct Column
{
    QString heading;
    Twips width = twipsPerInch;
    Align align = Align::Left;
    Align headingAlign = Align::Left;
};

/// A full grid. Its heading row is grey, one point larger than the body, and repeats on every page. A row is
/// split only when it is taller than a page. In a table wider than the page the widest columns are narrowed.
struct Table
{
    /// Between a cell's text and the lines at its sides, and those above and below it.
    static constexpr Twips sideInset = 70;
    static constexpr Twips topInset = 25;

    /// Which texts widen a column, to 300 twips more than they need.
    enum class Fit { None, Body, BodyAndHeading };

    std::vector<Column> columns;
    ReportFont font;
    Twips padding = 0;        ///< Added to the height of every row.
    Twips headingPadding = 0; ///< Added to that of the heading row besides.
    bool striped = true;      ///< Shades the second, fourth ... row, but for cells with a shade of their own.
    Fit fit = Fit::None;
    bool hasHeading = true;
    bool keptTogether = false; ///< Starts a new page rather than being divided, if it fits on one.
    bool fillsPage = false;    ///< Where the table ends on its first page, its lowest rows grow to fill that.
    std::vector<Row> rows;

    /// The reference lasts until the next row is added.
    Row &addRow(const QStringList &texts);

    /// The inset at each side of a cell of this width: a narrow column gives less.
    static Twips sideInsetOf(Twips width);
    /// The width that a line of text may take in a cell of this width before it wraps: all but one inset and
    /// a half.
    static Twips textRoomOf(Twips width);

    /// The padding, which may come from an option, within what a page can take.
    Twips rowPadding() const;
    /// The heading row, and a row of the body, with a cell for every column and nothing left to inherit.
    Row resolvedHeading() const;
    Row resolvedRow(std::size_t index) const;
};

/// Running text, such as the heading of a table. It stays on one page with the start of what follows.
struct Paragraph
{
    QString text;
    ReportFont font;
    Twips spaceAbove = 0; ///< Dropped at the top of a page.
    Twips spaceBelow = 0;
    bool ruled = false; ///< Has a line across the page beneath it.
};

/// Fitted into the middle of a box that is measured from the page's corner. It takes no room from the text,
/// and is not exported as RTF.
struct Picture
{
    QByteArray data; ///< The contents of a picture file.
    QRect box;
};

using Block = std::variant<Paragraph, Table, Picture>;

enum class TitleStyle {
    Plain,    ///< At the top margin, 200 twips above the body.
    Ruled,    ///< The same; an RTF file has it between two lines.
    InMargin, ///< In the top margin, 100 twips above the body.
};

/// A run of pages under one title. Each page shows the title, unless it would take much of the page.
struct Chapter
{
    QString title;
    ReportFont titleFont;
    TitleStyle titleStyle = TitleStyle::Plain;
    std::vector<Block> blocks;

    /// The title with the room beneath it.
    Paragraph titleParagraph() const;
};

/// The foot of every page: a text at the left, and "Page" with its number at the right. RTF files have none.
struct Footer
{
    QString text;
    ReportFont font;
};

/// Where a laid-out page begins: at which block of which chapter, and, in a table, at which row of its body.
/// A writer that cannot know the printed page's fonts can break its pages at these places.
struct PageStart
{
    std::size_t chapter = 0;
    std::size_t block = 0;
    std::optional<std::size_t> row; ///< None where the page begins with a paragraph or a table's heading.
    bool withinRow = false; ///< The page goes on with a row, or a paragraph, that the one before began.
    bool titled = false;    ///< The page shows its chapter's title.
    bool headed = false;    ///< The page shows its table's heading row above `row`.
    Twips top = 0;          ///< Where the page's first line begins, its title's where it shows one.
    /// Where the page goes on with a row of a table: the text of each of its cells on the page before, one
    /// line of the page to a line. On the last page that the row goes on to, `rest` is the text with which
    /// each cell ends; on the others it is empty.
    std::vector<QString> above;
    std::vector<QString> rest;

    bool operator==(const PageStart &) const = default;
};

/// A table whose rows a laid-out page raised so that the table fills the page: every row of its body is at
/// least `rowHeight` high there.
struct FilledTable
{
    std::size_t chapter = 0;
    std::size_t block = 0;
    Twips rowHeight = 0;

    bool operator==(const FilledTable &) const = default;
};

struct Document
{
    PageSetup page;
    std::optional<Footer> footer;
    std::vector<Chapter> chapters; ///< Each begins on a new page.
};

} // namespace ombrivel
