#pragma once

#include "platform/SqlRow.h"
#include "platform/SqlValue.h"

#include <QElapsedTimer>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>

struct sqlite3;

namespace ombrivel {

/// A failure of the database engine.
class SqlError : public std::runtime_error
{
public:
    /// The failures that callers tell apart. All others keep the engine's own number.
    enum Number {
        Locked = 5, ///< Another program held the file for longer than we wait.
        FileNotFound = 3024,
        MissingTable = 3078, ///< The file is sound but is not ours, or is missing a part of ours.
        NotWritable = 3051,
        NotADatabase = 3343,   ///< Also a file with another key.
        ConnectionLost = 3420, ///< The disk failed to give what it holds, as a share whose server has gone.
        Damaged = 3428,
    };

    SqlError(int number, const QString &description);

    int number() const { return m_number; }
    QString description() const { return QString::fromUtf8(what()); }
    bool needsRepair() const { return m_number == NotADatabase || m_number == Damaged; }

private:
    int m_number;
};

/// How long a statement waits for another program's lock, unless told otherwise, before it fails with
/// `Locked`.
inline constexpr std::chrono::milliseconds usualLockWait{5000};

/// A value for a parameter that a statement names, such as ":sname", rather than for a "?".
struct NamedValue
{
    QString name;
    SqlValue value;
};

/// An open, encrypted SQLite file. Every failure is thrown as `SqlError`; nothing is shown.
class SqlConnection
{
public:
    enum class Access {
        ReadWrite,
        ReadOnly,
        /// Read and written while the caller holds the file's `ExclusiveFileLock` itself: the connection
        /// takes no lock of its own, which would meet that one, and no other may use the file.
        UnderHeldLock,
    };
    using RowVisitor = std::function<void(const SqlRow &)>;
    /// Whether a statement may write the tables that `guardTables` names.
    enum class Guard { Closed, Open };
    /// The step of a wait for another program's lock at which `setLockWait`'s callback is called.
    enum class Waiting { Begins, GoesOn };

    /// Opens an existing file; it never creates one. An empty file is an empty database.
    SqlConnection(const QString &path, const QString &key, Access access = Access::ReadWrite);
    ~SqlConnection();
    Q_DISABLE_COPY_MOVE(SqlConnection)

    /// Runs one query and hands each row to `visit`, which must not use this connection.
    void query(const QString &sql, const SqlValues &values, const RowVisitor &visit);
    /// Runs one statement and returns the number of rows that it inserted, changed or deleted.
    qint64 execute(const QString &sql, const SqlValues &values = {});
    /// Runs several statements that take no values.
    void executeScript(const QString &sql);

    qint64 lastInsertedKey() const;
    bool inTransaction() const;

    /// Reads every page and tells whether the file's structure is sound.
    bool passesQuickCheck();
    void changeKey(const QString &key);

    /// How long each statement waits for another program's lock. `waiting` is called as each wait begins and
    /// again at each retry, about ten times a second, and may paint but not use this connection.
    void setLockWait(std::chrono::milliseconds limit, std::function<void(Waiting)> waiting = {});

    /// From now on the engine refuses, as it prepares it, a statement that inserts, updates or deletes rows
    /// of these tables, unless the database lets it through (`ScheduleRows`), and even then a trigger's
    /// write on them. It attaches no file either, only a new temporary database.
    void guardTables(QStringList tables);

    /// Runs `insert` once for each row that `select` finds in `source`, values and types unchanged.
    void copyRows(SqlConnection &source, const QString &select, const QString &insert);

private:
    friend class Database;

    struct Release
    {
        void operator()(sqlite3 *connection) const;
        void operator()(sqlite3_stmt *statement) const;
    };

    /// `execute` and `executeScript` for statements that may write the guarded tables. `named`, when given,
    /// is bound to the parameter of its name, which the statement must have; `values` go to the "?" in their
    /// order.
    qint64 executeGuarded(const QString &sql, const SqlValues &values,
                          const std::optional<NamedValue> &named);
    void executeGuardedScript(const QString &sql);

    sqlite3_stmt *prepared(const QString &sql);
    void run(const QString &sql, const SqlValues &values, const NamedValue *named, const RowVisitor &visit);
    void bind(sqlite3_stmt *statement, const SqlValues &values, const NamedValue *named);
    bool step(sqlite3_stmt *statement);
    void check(int result) const;
    /// Whether the file and its folder can be written, as far as this connection knows.
    bool mayWriteFile() const;
    static int waitForLock(void *connection, int attempt);
    static int authorize(void *connection, int action, const char *first, const char *second,
                         const char *database, const char *trigger);

    struct LockWait
    {
        std::chrono::milliseconds limit = usualLockWait;
        std::function<void(Waiting)> waiting;
        QElapsedTimer since;
    };

    LockWait m_lockWait;
    QStringList m_guardedTables;
    Guard m_guard = Guard::Closed;
    std::unique_ptr<sqlite3, Release> m_connection;
    /// The prepared statements, by their text: apart from each other those prepared with the guard closed,
    /// and open.
    std::array<std::unordered_map<QString, std::unique_ptr<sqlite3_stmt, Release>>, 2> m_statements;
};

} // namespace ombrivel
