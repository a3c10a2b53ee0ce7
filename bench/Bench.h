#pragma once

#include "core/Database.h"

#include <functional>
#include <optional>

namespace ombrivel {

struct Measurement
{
    double milliseconds = 0;     ///< The median of the runs.
    Database::Counters counters; ///< Of the last run.
};

struct Runs
{
    int count = 5;
    std::function<void()> prepare; ///< Before each run, and not timed.
};

/// Times `work` and counts its statements, when it is given the database that it uses.
Measurement measure(const Database *db, const std::function<void()> &work, const Runs &runs = {});

/// The median of several measurements of one work.
Measurement medianOf(std::vector<Measurement> runs);

/// Times two works in turns, so that a change in the machine's load weighs on both alike: each is the median
/// of `runs.count` runs, and `runs.prepare` comes before every run of either.
std::pair<Measurement, Measurement> measureInTurns(const Database *db, const std::function<void()> &first,
                                                   const std::function<void()> &second,
                                                   const Runs &runs = {});

/// The time that it takes just to fetch every field of a query's rows.
Measurement readingFloor(Database &db, const QString &sql, const SqlValues &values = {});

/// What a row must meet. An aim is shown but is no verdict.
struct Target
{
    std::optional<double> ratio; ///< Of the time to the floor's.
    std::optional<qint64> statements;
    std::optional<qint64> reads;
    std::optional<qint64> commits;
    std::optional<double> aimMilliseconds;
};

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
    void print(const QStringList &cells, bool met);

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
