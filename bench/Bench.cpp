#include "Bench.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace ombrivel {

namespace {

void printLine(const QStringList &cells)
{
    constexpr int widths[] = {-52, 11, 11, 6, 11, 8};
    QString line;
    for (qsizetype index = 0; index < cells.size(); ++index)
        line += QString("%1  ").arg(cells[index], index < std::ssize(widths) ? widths[index] : 0);
    std::printf("%s\n", qPrintable(line.trimmed()));
    std::fflush(stdout);
}

QString figure(std::optional<double> value, const char *unit = "")
{
    return value ? QString::number(*value, 'f', *unit ? 1 : 2) + unit : "-";
}

} // namespace

Measurement measure(const Database *db, const std::function<void()> &work, const Runs &runs)
{
    const auto counters = [db] { return db ? db->counters() : Database::Counters(); };
    Measurement measured;
    std::vector<double> times;
    for (int run = 0; run < runs.count; ++run) {
        if (runs.prepare)
            runs.prepare();
        const Database::Counters before = counters();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        const Database::Counters after = counters();
        measured.counters = {after.reads - before.reads, after.writes - before.writes,
                             after.commits - before.commits};
    }
    std::ranges::sort(times);
    measured.milliseconds = times.at(times.size() / 2);
    return measured;
}

Measurement medianOf(std::vector<Measurement> runs)
{
    std::ranges::sort(runs, {}, &Measurement::milliseconds);
    return runs.at(runs.size() / 2);
}

std::pair<Measurement, Measurement> measureInTurns(const Database *db, const std::function<void()> &first,
                                                   const std::function<void()> &second, const Runs &runs)
{
    std::vector<Measurement> firsts;
    std::vector<Measurement> seconds;
    for (int run = 0; run < runs.count; ++run) {
        firsts.push_back(measure(db, first, {1, runs.prepare}));
        seconds.push_back(measure(db, second, {1, runs.prepare}));
    }
    return {medianOf(firsts), medianOf(seconds)};
}

Measurement readingFloor(Database &db, const QString &sql, const SqlValues &values)
{
    return measure(&db, [&] {
        db.forEachRow(sql, values, [](const SqlRow &row) {
            for (int column = 0, count = row.columnCount(); column < count; ++column)
                row.text(column);
        });
    });
}

Bench::Bench()
{
    printLine({"Row", "Median", "Floor", "Ratio", "Statements", "Commits", "Target"});
}

void Bench::report(const QString &name, const Measurement &measured, const Target &target,
                   std::optional<Measurement> floor)
{
    const double floorTime = floor ? floor->milliseconds : 0;
    const double ratio = floor ? measured.milliseconds / floorTime : std::numeric_limits<double>::max();

    bool met = true;
    QStringList limits;
    const auto limit = [&](const char *what, auto most, auto value) {
        if (most) {
            limits += QString("%1 <= %2").arg(what).arg(*most);
            met &= value <= *most;
        }
    };
    limit("ratio", target.ratio, ratio);
    limit("statements", target.statements, measured.counters.statements());
    limit("reads", target.reads, measured.counters.reads);
    limit("commits", target.commits, measured.counters.commits);
    if (target.aimMilliseconds)
        limits += QString("aim %1 ms").arg(*target.aimMilliseconds);

    print({name, figure(measured.milliseconds, " ms"), floor ? figure(floorTime, " ms") : "-",
           floor ? figure(ratio) : "-", QString::number(measured.counters.statements()),
           QString::number(measured.counters.commits), limits.join(", ")},
          met);
}

void Bench::reportMemory(const QString &name, double megabytes, double mostMegabytes,
                         std::optional<double> floor)
{
    print({name, figure(megabytes, " MB"), figure(floor, " MB"), floor ? figure(megabytes / *floor) : "-",
           "-", "-", "<= " + figure(mostMegabytes, " MB")},
          megabytes <= mostMegabytes);
}

void Bench::print(const QStringList &cells, bool met)
{
    m_allMet &= met;
    printLine(cells + QStringList(met ? "ok" : "MISSED"));
}

BenchGroup::BenchGroup(const char *name, void (*run)(Bench &))
    : name(name)
    , run(run)
{
    all().push_back(this);
}

std::vector<const BenchGroup *> &BenchGroup::all()
{
    static std::vector<const BenchGroup *> groups;
    return groups;
}

} // namespace ombrivel
