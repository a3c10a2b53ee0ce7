#pragma once

#include "core/Failure.h"
#include "platform/SqlConnection.h"

#include <type_traits>

namespace ombrivel {

class Prompter;
class SeatFile;
struct Context;
struct Session;

/// The tables whose rows belong to a schedule by their field `sname`. The undo snapshot is kept among the
/// rows of the first.
inline constexpr const char *scheduleTables[] = {"sched", "daynote", "staffing"};

/// The most characters that a text field keeps.
inline constexpr int longestStoredText = 255;

/// A text as it is stored: without outer blanks, and cut to the length of a field. Bind the result.
QString SqlQuote(const QString &text);

/// The one connection to the data file, opened on demand. Every value is bound to a "?".
///
/// A read or write that fails rolls back the open transaction, shows its one message and throws
/// `ReportedFailure`, or `ProgramEnd` when the program cannot go on without the file.
class Database
{
public:
    enum class Check { None, Integrity };

    /// What the benchmark counts. Beginning and ending a transaction are not statements.
    struct Counters
    {
        qint64 reads = 0;
        qint64 writes = 0;
        qint64 commits = 0;

        qint64 statements() const { return reads + writes; }
    };

    Database(Prompter &prompter, Session &session, QString key);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Opens `gs_DBPath` unless it is open, and repairs it when it proves damaged.
    /// False, after a message, when the file cannot be written.
    bool OpenDB(Check check = Check::None);
    void CloseDB();

    /// Reads a query to its end and returns what `convert` makes of each row.
    template <typename Convert>
    auto OpenRecordsetSql(const QString &sql, const SqlValues &values, Convert convert)
    {
        std::vector<std::invoke_result_t<Convert, const SqlRow &>> rows;
        read(
            sql, values, [&](const SqlRow &row) { rows.push_back(convert(row)); }, [&] { rows.clear(); });
        return rows;
    }

    /// What `convert` makes of the first row, if there is one.
    template <typename Convert>
    auto readFirst(const QString &sql, const SqlValues &values, Convert convert)
    {
        auto rows = OpenRecordsetSql(sql, values, convert);
        using Value = typename decltype(rows)::value_type;
        return rows.empty() ? std::nullopt : std::optional<Value>(std::move(rows.front()));
    }

    /// Hands over each row without keeping it. `visit` neither uses the database nor waits for the user.
    void forEachRow(const QString &sql, const SqlValues &values, const SqlConnection::RowVisitor &visit);
    /// The first column of every row, without outer blanks.
    QStringList readTexts(const QString &sql, const SqlValues &values = {});
    /// The first column of the first row, such as a count; 0 when there is none.
    qint64 readNumber(const QString &sql, const SqlValues &values = {});

    /// The start-up's form of a read, which tells of a failure in its own words and then answers false.
    /// A damaged file is repaired and read again.
    [[nodiscard]] bool OpenRecordsetChecked(const QString &sql, const SqlConnection::RowVisitor &visit);

    /// An insert or update that would write a day without a stored form rolls back, shows the message of
    /// `tellOutsideCalendar` and throws `ReportedFailure`.
    ///
    /// Returns the key of the last row inserted.
    qint64 InsertRecs(const QString &sql, const SqlValues &values = {});
    /// These two return the number of rows that they found.
    qint64 UdateRecs(const QString &sql, const SqlValues &values = {});
    qint64 DeleteRecs(const QString &sql, const SqlValues &values = {});

    /// Runs `action` once the open transaction has been committed, never if it is rolled back, and at once
    /// when there is none. This keeps state in memory in step with the file.
    void afterCommit(std::function<void()> action);
    /// Runs `action` once the open transaction has ended, committed or rolled back, and at once when there is
    /// none: for a message that must not be shown while the file's write lock is held.
    void afterTransaction(std::function<void()> action);

    /// Copies the data file under a read lock, so the copy is whole while others work. A copy that the user
    /// has named reaches none of `spared` (`copyToChosenFile`). Throws `FileError`.
    void copyTo(const QString &path, const QStringList &spared = {});

    /// How long a statement waits for another computer's lock, now and after a reconnection. `waiting` is
    /// called as each wait begins and at each retry; it may paint but not use the database. When a wait runs
    /// out, the user is told `tooLongText` in place of the engine's message, if it is given.
    void setLockWait(std::chrono::milliseconds limit,
                     std::function<void(SqlConnection::Waiting)> waiting = {}, QString tooLongText = {});

    /// Called each time a write transaction is about to take the lock, when no other is open: the moment
    /// after a command's questions and checks and before its write, at which another computer may act.
    void setBeforeWriteLock(std::function<void()> action) { m_beforeWriteLock = std::move(action); }

    /// The open connection, for work that handles `SqlError` by itself.
    SqlConnection &connection();

    bool holdsWriteLock() const { return gdb_Schedule && gdb_Schedule->inTransaction(); }
    /// Whether the file has been opened, as it is from the start's end on; until then nothing can be read.
    bool isOpen() const { return gdb_Schedule != nullptr; }
    const QString &key() const { return m_key; }
    Counters counters() const { return m_counters; }

private:
    friend class Transaction;
    friend class ScheduleRows;

    void connect(Check check);
    bool recoverFromFailedOpen(const SqlError &error);
    void repairOrEnd();
    [[noreturn]] void endProgram();

    void read(const QString &sql, const SqlValues &values, const SqlConnection::RowVisitor &visit,
              const std::function<void()> &startAgain);
    [[noreturn]] void failRead(const SqlError &error);
    /// Tells the user of a wait for the lock that ran out, when the waiter has words of its own for it.
    bool tellWaitRanOut(const SqlError &error);
    /// Opens the file again after the connection was lost, or tells why it cannot and throws.
    void reconnect(const SqlError &error, bool mayTryAgain);
    bool failStartUpRead(const SqlError &error, const QString &sql, const SqlConnection::RowVisitor &visit);
    /// The last guard of the stored forms, which a command's own check of its days comes before.
    void refuseOutsideCalendar(const SqlValues &values);
    qint64 write(const char *procedure, const QString &sql, const SqlValues &values,
                 const std::optional<NamedValue> &schedule = {},
                 SqlConnection::Guard guard = SqlConnection::Guard::Closed);
    qint64 execute(const char *procedure, const QString &sql, const SqlValues &values = {},
                   const std::optional<NamedValue> &schedule = {},
                   SqlConnection::Guard guard = SqlConnection::Guard::Closed);
    void executeScheduleScript(const QString &sql);
    void rollBack() noexcept;
    void transactionEnded() noexcept;

    Prompter &m_prompter;
    Session &m_session;
    QString m_key;
    std::unique_ptr<SeatFile> m_seat;
    std::unique_ptr<SqlConnection> gdb_Schedule;
    std::chrono::milliseconds m_lockWait = usualLockWait;
    std::function<void(SqlConnection::Waiting)> m_waitingForLock;
    QString m_lockWaitTooLongText;
    std::function<void()> m_beforeWriteLock;
    int m_openTransactions = 0;
    std::vector<std::function<void()>> m_afterCommit;
    std::vector<std::function<void()>> m_afterTransaction;
    Counters m_counters;
};

/// The one way to a statement that inserts, updates or deletes rows of the `scheduleTables`: the database
/// refuses every other as it prepares it, whatever the statement's text. A write on one schedule makes one
/// through `ScheduleWrite`, which binds the schedule's name itself. The writes that reach the rows of every
/// schedule, or of a schedule by a name that no `ScheduleWrite` holds, are each a route of their own, and
/// only the routes named here as friends can make one.
class ScheduleRows
{
public:
    /// Like `Database::InsertRecs`, `UdateRecs` and `DeleteRecs`. `schedule`, when given, is bound to the
    /// parameter of its name, which the statement must have.
    qint64 insert(const QString &sql, const SqlValues &values = {},
                  const std::optional<NamedValue> &schedule = {}) const;
    qint64 update(const QString &sql, const SqlValues &values = {},
                  const std::optional<NamedValue> &schedule = {}) const;
    qint64 remove(const QString &sql, const SqlValues &values = {},
                  const std::optional<NamedValue> &schedule = {}) const;
    /// Several statements that take no values.
    void script(const QString &sql) const;

private:
    explicit ScheduleRows(Database &db)
        : m_db(db)
    {}

    /// The rows of one schedule, or of the unnamed ones.
    friend class ScheduleWrite;
    /// A schedule file's rename, delete and Save As, and the unnamed rows dropped at the end of a run.
    friend class ScheduleFileRows;
    /// A shift's, position's or section's rename or delete, which reaches the rows of every schedule.
    friend class ItemNameCascade;
    /// The undo snapshot's rows of every computer dropped, and the row that stands for an empty one.
    friend class UndoSnapshotRows;
    /// Levels of 0 dropped in every schedule.
    friend void deleteZeroLevels(Database &db);
    /// The end times mended in every schedule, by the repair and the upgrade from an older file.
    friend qint64 repairEndTimes(Database &db);
    /// The rows that the tests and the benchmark lay out as another program would have left them.
    friend class FixtureRows;

    Database &m_db;
};

/// Makes the writes of one command all happen or none. It takes the shared file's write lock at once, so ask
/// every question before and show every message after. A transaction opened inside another joins it.
class Transaction
{
public:
    explicit Transaction(Database &db);
    /// Rolls back, the enclosing transaction too, unless `commit` was reached.
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database &m_db;
    bool m_open = true;
};

} // namespace ombrivel
