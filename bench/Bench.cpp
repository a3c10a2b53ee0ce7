#include "Bench.h"

#include "printing/ui/PagedDocument.h"

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <map>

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

/// Counts the widgets that are painted while it lives.
class PaintWatch : public QObject
{
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++painted;
            // The rows of a table or a preview, which a run must paint before it ends.
            if (const auto *area = qobject_cast<const QAbstractScrollArea *>(watched->parent());
                area && area->viewport() == watched)
                lastRows = area;
        }
        return false;
    }

    int painted = 0;
    const QAbstractScrollArea *lastRows = nullptr;
};

/// Fails when a timed run has left the rows of a view to be painted after it, which the run would leave out.
void checkNothingLeftToPaint()
{
    const PaintWatch watch;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    if (watch.lastRows) {
        qFatal("A timed run left %s %s to be painted after it.", watch.lastRows->metaObject()->className(),
               qPrintable(watch.lastRows->objectName()));
    }
}

} // namespace

void paint()
{
    // A layout request asks for its repaint only when it has been served, and a view whose rows or columns
    // were resized paints them again from a timer: the events are served until a round paints nothing.
    const PaintWatch watch;
    int painted = -1;
    for (int round = 0; round < 10 && (round < 2 || watch.painted != painted); ++round) {
        painted = watch.painted;
        QCoreApplication::processEvents();
    }
}

Measurement measure(const Database *db, const std::function<void()> &work, const Runs &runs)
{
    const auto counters = [db] { return db ? db->counters() : Database::Counters(); };
    Measurement measured;
    std::vector<double> times;
    for (int run = 0; run < runs.count; ++run) {
        if (runs.prepare)
            runs.prepare();
        // What comes before is painted first, so that a run pays for its own painting only.
        paint();
        const Database::Counters before = counters();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        checkNothingLeftToPaint();
        const Database::Counters after = counters();
        measured.counters = {after.reads - before.reads, after.writes - before.writes,
                             after.commits - before.commits};
        if (runs.finish)
            runs.finish();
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

std::vector<Measurement> measureInTurns(const std::vector<Turn> &turns, int count)
{
    std::vector<std::vector<Measurement>> runs(turns.size());
    for (int run = 0; run < count; ++run) {
        for (size_t turn = 0; turn < turns.size(); ++turn)
            runs[turn].push_back(
                measure(turns[turn].db, turns[turn].work, {1, turns[turn].prepare, turns[turn].finish}));
    }
    std::vector<Measurement> medians;
    for (std::vector<Measurement> &measured : runs)
        medians.push_back(medianOf(std::move(measured)));
    return medians;
}

std::pair<Measurement, Measurement> measureInTurns(const Database *db, const std::function<void()> &first,
                                                   const std::function<void()> &second, const Runs &runs)
{
    const std::vector<Measurement> medians =
        measureInTurns({{db, first, runs.prepare}, {db, second, runs.prepare}}, runs.count);
    return {medians[0], medians[1]};
}

namespace {

/// The values of one column of a read, in a vector of the type that the command uses.
struct Column
{
    char kind;
    std::vector<qint64> ids;
    std::vector<int> integers;
    std::vector<double> reals;
    std::vector<Money> amounts;
    std::vector<QString> texts;
    std::vector<QDate> days;
    std::vector<QTime> times;
    std::vector<WallTime> moments;

    void clear()
    {
        ids.clear();
        integers.clear();
        reals.clear();
        amounts.clear();
        texts.clear();
        days.clear();
        times.clear();
        moments.clear();
    }

    /// What a plain table shows of a value, without formatting it.
    QVariant shown(qsizetype row) const
    {
        switch (kind) {
        case 'i':
            return ids[row];
        case 'n':
        case 'b':
            return integers[row];
        case 'r':
            return reals[row];
        case '$':
            return amounts[row].toDouble();
        case 't':
        case 's':
            return texts[row];
        case 'd':
            return days[row];
        case 'h':
            return times[row];
        default:
            return moments[row].time();
        }
    }
};

/// A read's rows, column by column.
struct Rows
{
    std::vector<Column> columns;
    qsizetype count = 0;
};

Rows readRows(Database &db, const Read &read)
{
    Rows rows;
    // The columns of each kind are read together, so that no branch depends on the column.
    std::vector<std::pair<int, Column *>> byKind[10];
    constexpr std::string_view kinds = "inbr$tdhms";
    for (const char kind : read.columns)
        rows.columns.push_back({kind});
    for (int column = 0; column < std::ssize(rows.columns); ++column) {
        const size_t kind = kinds.find(read.columns[column]);
        if (kind == std::string_view::npos)
            qFatal("A floor reads a column of an unknown kind.");
        byKind[kind].push_back({column, &rows.columns[column]});
    }
    // Each column of shared texts decodes every distinct text once, as the command does.
    std::vector<RepeatedTexts> shared(byKind[9].size());
    db.forEachRow(read.sql, read.values, [&](const SqlRow &row) {
        for (auto [column, values] : byKind[0])
            values->ids.push_back(row.id(column));
        for (auto [column, values] : byKind[1])
            values->integers.push_back(row.integer(column));
        for (auto [column, values] : byKind[2])
            values->integers.push_back(row.boolean(column));
        for (auto [column, values] : byKind[3])
            values->reals.push_back(row.real(column));
        for (auto [column, values] : byKind[4])
            values->amounts.push_back(row.money(column));
        for (auto [column, values] : byKind[5])
            values->texts.push_back(row.text(column));
        for (auto [column, values] : byKind[6])
            values->days.push_back(row.date(column));
        for (auto [column, values] : byKind[7])
            values->times.push_back(row.time(column));
        for (auto [column, values] : byKind[8])
            values->moments.push_back(row.dateTime(column));
        for (size_t each = 0; each < shared.size(); ++each)
            byKind[9][each].second->texts.push_back(shared[each].NullToEmpty(row, byKind[9][each].first));
        if (read.kept)
            ++rows.count;
        else
            std::ranges::for_each(rows.columns, &Column::clear);
    });
    return rows;
}

/// A plain table of a read's rows, which hands the values to its view as they are.
class RowsModel : public QAbstractTableModel
{
public:
    RowsModel(Rows rows, QObject *parent)
        : QAbstractTableModel(parent)
        , m_rows(std::move(rows))
    {}

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.count);
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.columns.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? m_rows.columns[index.column()].shown(index.row()) : QVariant();
    }

private:
    Rows m_rows;
};

/// A plain table of the lines of a page.
class LinesModel : public QAbstractTableModel
{
public:
    LinesModel(std::vector<QStringList> lines, QObject *parent)
        : QAbstractTableModel(parent)
        , m_lines(std::move(lines))
        , m_columns(std::ranges::max(m_lines, {}, &QStringList::size).size())
    {}

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }
    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_columns);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? m_lines[index.row()].value(index.column()) : QVariant();
    }

private:
    std::vector<QStringList> m_lines;
    qsizetype m_columns;
};

} // namespace

std::vector<QStringList> linesOf(const Page &page)
{
    std::map<int, std::vector<const Page::Text *>> byBaseline;
    for (const Page::Text &text : page.texts)
        byBaseline[text.baseline.y()].push_back(&text);
    std::vector<QStringList> lines;
    for (auto &[baseline, texts] : byBaseline) {
        std::ranges::sort(texts, {}, [](const Page::Text *text) { return text->baseline.x(); });
        QStringList &line = lines.emplace_back();
        for (const Page::Text *text : texts)
            line += text->text;
    }
    return lines;
}

TablePlace placeOf(const QWidget &shown)
{
    for (QWidget *above = shown.parentWidget(); above; above = above->parentWidget()) {
        if (auto *frame = qobject_cast<QMdiArea *>(above))
            return {frame, {shown.mapTo(frame->viewport(), QPoint()), shown.size()}};
    }
    qFatal("A floor shows its rows in a window of the frame only.");
}

void Floor::run(Database &db, std::unique_ptr<QMdiSubWindow> &table) const
{
    std::vector<Rows> read;
    for (const Read &each : reads)
        read.push_back(readRows(db, each));
    if (writes)
        writes();
    if (window.isEmpty())
        return;

    const bool opens = !refills || !table;
    if (opens)
        table.reset(window.frame->addSubWindow(new QTableView));
    auto *view = static_cast<QTableView *>(table->widget());
    QAbstractItemModel *earlier = view->model();
    if (page.empty())
        view->setModel(new RowsModel(std::move(read.at(shown)), view));
    else
        view->setModel(new LinesModel(page, view));
    delete earlier;
    if (opens) {
        // As any child window opens, filled: shown and made the active one, in front of the daily window.
        QMdiArea *frame = window.frame;
        QMdiSubWindow *active = frame->activeSubWindow();
        table->ensurePolished();
        table->setGeometry(window.rows.marginsAdded(table->contentsMargins()));
        // As the frame opens a child window: beneath the active one until it is made active itself.
        if (active && !refills)
            table->stackUnder(active);
        table->show();
        // A table that is refilled stands in for a window that is open already, and leaves the active one be.
        frame->setActiveSubWindow(refills ? active : table.get());
    }
    paint();
}

Turn floorTurn(Database &db, const Floor &floor, std::unique_ptr<QMdiSubWindow> &table,
               std::function<void()> prepare)
{
    const auto settle = [] { paint(); };
    if (floor.refills) {
        floor.run(db, table);
        if (table)
            table->lower();
        settle();
    }
    return {&db, [&db, &floor, &table] { floor.run(db, table); },
            [&floor, &table, prepare, settle] {
                if (prepare)
                    prepare();
                if (floor.refills && table) {
                    table->raise();
                    settle();
                }
            },
            [&floor, &table, settle] {
                if (floor.refills && table)
                    table->lower();
                else
                    table.reset();
                settle();
            }};
}

std::pair<Measurement, Measurement> measureOnFloor(Database &db, const std::function<void()> &command,
                                                   const Floor &floor, const Runs &runs)
{
    std::unique_ptr<QMdiSubWindow> table;
    const std::vector<Measurement> measured =
        measureInTurns({{&db, command, runs.prepare}, floorTurn(db, floor, table, runs.prepare)}, runs.count);
    return {measured[0], measured[1]};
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
    // A row with an aim ratio is measured against a floor, which a command cannot beat by much.
    if (target.aimRatio && floor) {
        limits += QString("ratio >= %1").arg(leastRatioOnFloor);
        met &= ratio >= leastRatioOnFloor;
    }
    limit("statements", target.statements, measured.counters.statements());
    limit("reads", target.reads, measured.counters.reads);
    limit("commits", target.commits, measured.counters.commits);
    if (target.aimMilliseconds)
        limits += QString("aim %1 ms").arg(*target.aimMilliseconds);
    if (target.aimRatio)
        limits += QString("aim ratio %1").arg(*target.aimRatio);

    print({name, figure(measured.milliseconds, " ms"), floor ? figure(floorTime, " ms") : "-",
           floor ? figure(ratio) : "-", QString::number(measured.counters.statements()),
           QString::number(measured.counters.commits), limits.join(", ")},
          met, target.aimRatio && ratio > *target.aimRatio);
}

void Bench::reportMemory(const QString &name, double megabytes, double mostMegabytes,
                         std::optional<double> floor)
{
    print({name, figure(megabytes, " MB"), figure(floor, " MB"), floor ? figure(megabytes / *floor) : "-",
           "-", "-", "<= " + figure(mostMegabytes, " MB")},
          megabytes <= mostMegabytes);
}

void Bench::print(const QStringList &cells, bool met, bool aboveAim)
{
    m_allMet &= met;
    printLine(cells + QStringList(!met ? "MISSED" : aboveAim ? "ok, above the aim" : "ok"));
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
