#pragma once

#include "core/Database.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <memory>
#include <optional>

namespace ombrivel {

/// Lets the windows lay themselves out and paint, until nothing is left to paint.
void paint();

struct Measurement
{
    double milliseconds = 0;     ///< The median of the runs.
    Database::Counters counters; ///< Of the last run.
};

struct Runs
{
    int count = 5;
    std::function<void()> prepare;     ///< Before each run, and not timed.
    std::function<void()> finish = {}; ///< After each run, and not timed.
};

/// Times `work` and counts its statements, when it is given the database that it uses.
Measurement measure(const Database *db, const std::function<void()> &work, const Runs &runs = {});

/// The median of several measurements of one work.
Measurement medianOf(std::vector<Measurement> runs);

/// One of several works timed in turns: `prepare` comes before each of its runs, and is not timed.
struct Turn
{
    const Database *db = nullptr; ///< Whose statements are counted.
    std::function<void()> work;
    std::function<void()> prepare = {};
    std::function<void()> finish = {}; ///< After each of its runs, and not timed.
};

/// Times several works in turns (A B C A B C ...), so that a change in the machine's load weighs on all
/// alike. Each is the median of `count` runs.
std::vector<Measurement> measureInTurns(const std::vector<Turn> &turns, int count = 5);

/// Two works in turns on one database; `runs.prepare` comes before every run of either.
std::pair<Measurement, Measurement> measureInTurns(const Database *db, const std::function<void()> &first,
                                                   const std::function<void()> &second,
                                                   const Runs &runs = {});

/// One statement of a floor, and how the command uses each column that it selects: a letter for each.
/// 'i' a key, 'n' a count, 'r' a real, '$' money, 'b' a flag, 't' a text, 'd' a day, 'h' a clock time,
/// 'm' a date and time, and 's' a text that the command shares down the column, decoding each distinct one
/// once.
struct Read
{
    QString sql;
    SqlValues values;
    QByteArray columns;
    /// False when the command handles each row as it comes and keeps none, as an export does.
    bool kept = true;
};

/// Where a floor shows its rows: in a child window of the frame that the command's window is in, which stands
/// over the same windows and shows its table where the command shows its rows.
struct TablePlace
{
    QMdiArea *frame = nullptr;
    QRect rows; ///< In the frame's area.

    bool isEmpty() const { return !frame || rows.isEmpty(); }
};

/// The place of the rows that a window of the frame shows, or a control in one.
TablePlace placeOf(const QWidget &shown);

struct Page;
/// The lines of a laid out page, from the top, each with its texts from left to right.
std::vector<QStringList> linesOf(const Page &page);

/// The least work that a command must do: the rows of its statements read into plain values of the types
/// that it uses, the writes that it must make, and for a window, the rows of one read shown once in a plain
/// table of the window's size, in a child window of the same frame as the command's window.
struct Floor
{
    std::vector<Read> reads;
    std::function<void()> writes = {};
    TablePlace window = {}; ///< Empty when the command shows no rows.
    int shown = 0;          ///< The read whose rows the table shows.
    /// The command fills a window that is open already, so the floor fills the table that it showed before.
    bool refills = false;
    /// For a command that previews one page of a document: the lines of that page, each with its texts from
    /// left to right, which the table shows instead of the rows of a read.
    std::vector<QStringList> page = {};

    /// Does the work. `table` holds the child window of the table until the next run.
    void run(Database &db, std::unique_ptr<QMdiSubWindow> &table) const;
};

/// A floor as one of several works in turns, whose `table` must outlive them. A table that is refilled is
/// made before, and is not timed. Between its runs the table is closed, or put behind the command's windows
/// when it is refilled, so that each work runs over the same windows.
Turn floorTurn(Database &db, const Floor &floor, std::unique_ptr<QMdiSubWindow> &table,
               std::function<void()> prepare = {});

/// Times a command against its floor, in turns. `prepare` comes before every run of either.
std::pair<Measurement, Measurement> measureOnFloor(Database &db, const std::function<void()> &command,
                                                   const Floor &floor, const Runs &runs = {});

/// What a row must meet. An aim is shown but is no verdict.
struct Target
{
    std::optional<double> ratio; ///< Of the time to the floor's.
    std::optional<qint64> statements;
    std::optional<qint64> reads;
    std::optional<qint64> commits;
    std::optional<double> aimMilliseconds;
    std::optional<double> aimRatio;
};

/// The target of a row that has a floor, and its aim.
inline constexpr Target onFloor{.ratio = 3, .aimRatio = 2};
/// A floor that its command beats by more than a tenth does work that the command does not, and bounds
/// nothing.
inline constexpr double leastRatioOnFloor = 0.9;
/// The target of a row on the ten-year file, whose floor is the same row on the three-year file.
inline constexpr Target flatWithHistory{.ratio = 1.2};

/// Prints the table, row by row, and remembers a miss.
class Bench
{
public:
    Bench();

    void report(const QString &name, const Measurement &measured, const Target &target,
                std::optional<Measurement> floor = {});
    /// A row in megabytes, which may be `mostMegabytes` at most.
    void reportMemory(const QString &name, double megabytes, double mostMegabytes,
                      std::optional<double> floor = {});

    bool allMet() const { return m_allMet; }

private:
    void print(const QStringList &cells, bool met, bool aboveAim = false);

    bool m_allMet = true;
};

/// A file of rows announces itself with one constant of this type.
struct BenchGroup
{
    BenchGroup(const char *name, void (*run)(Bench &));

    static std::vector<const BenchGroup *> &all();

    const char *name;
    void (*run)(Bench &);
};

} // namespace ombrivel
