#include "platform/SqlConnection.h"

#include "platform/Files.h"
#include "platform/TextOrder.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

#include <string_view>

namespace ombrivel {

namespace {

constexpr const char *workingCache = "PRAGMA cache_size = -16000";
/// A check reads every page once, and would fill the working cache with pages that nobody needs again.
constexpr const char *checkingCache = "PRAGMA cache_size = -1000";

constexpr std::size_t mostCachedStatements = 256;

int errorNumber(int result, const char *description)
{
    switch (result & 0xff) {
    case SQLITE_ERROR:
        return std::string_view(description).starts_with("no such table") ? SqlError::MissingTable : result;
    case SQLITE_BUSY:
        return SqlError::Locked;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return SqlError::NotWritable;
    case SQLITE_IOERR:
        return SqlError::ConnectionLost;
    case SQLITE_NOTADB:
        return SqlError::NotADatabase;
    case SQLITE_CORRUPT:
        return SqlError::Damaged;
    default:
        return result;
    }
}

int collate(void * /*unused*/, int leftSize, const void *left, int rightSize, const void *right)
{
    return compareUtf8Text({static_cast<const char *>(left), std::size_t(leftSize)},
                           {static_cast<const char *>(right), std::size_t(rightSize)});
}

/// A pragma takes no bound values, so its text is quoted instead.
QString pragmaText(QString text)
{
    return '\'' + text.replace('\'', "''") + '\'';
}

/// Ends a statement's run, and with it the lock that an unfinished read holds.
auto resetAtExit(sqlite3_stmt *statement)
{
    return qScopeGuard([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
}

struct Binder
{
    sqlite3_stmt *statement;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(qint64 number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(const QByteArray &text) const
    {
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_STATIC);
    }
};

} // namespace

SqlError::SqlError(int number, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
{}

void SqlConnection::Release::operator()(sqlite3 *connection) const
{
    sqlite3_close_v2(connection);
}

void SqlConnection::Release::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

SqlConnection::SqlConnection(const QString &path, const QString &key, Access access)
{
    const QFileInfo file(path);
    if (!file.isFile())
        throw SqlError(SqlError::FileNotFound, "The file was not found.");
    // The engine would fall back to reading, and notice a folder closed to its journal only at the first
    // write.
    const bool writes = access != Access::ReadOnly;
    if (writes && !(isWritable(path) && isWritable(file.absolutePath())))
        throw SqlError(SqlError::NotWritable, "The file or its folder cannot be written.");

    sqlite3 *connection = nullptr;
    const int flags = writes ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    const char *unlocked = access == Access::UnderHeldLock ? "unix-none" : nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(file.absoluteFilePath()).constData(), &connection,
                                       flags | SQLITE_OPEN_NOMUTEX, unlocked);
    m_connection.reset(connection);
    check(result);
    check(sqlite3_busy_handler(connection, waitForLock, this));
    check(sqlite3_create_collation(connection, "NOCASE", SQLITE_UTF8, nullptr, collate));

    // The order of the first three lets SQLCipher 3 and 4 read the same file. The last one proves the key.
    executeScript("PRAGMA key = " + pragmaText(key) + R"(;
        PRAGMA cipher_compatibility = 3;
        PRAGMA cipher_page_size = 4096;
        PRAGMA synchronous = FULL;
        PRAGMA temp_store = MEMORY;
        SELECT count(*) FROM sqlite_master;)");
    executeScript(workingCache);
}

SqlConnection::~SqlConnection() = default;

void SqlConnection::setLockWait(std::chrono::milliseconds limit, std::function<void(Waiting)> waiting)
{
    m_lockWait.limit = limit;
    m_lockWait.waiting = std::move(waiting);
}

int SqlConnection::waitForLock(void *connection, int attempt)
{
    LockWait &wait = static_cast<SqlConnection *>(connection)->m_lockWait;
    if (attempt == 0)
        wait.since.start();
    if (wait.waiting)
        wait.waiting(attempt == 0 ? Waiting::Begins : Waiting::GoesOn);
    const qint64 left = wait.limit.count() - wait.since.elapsed();
    if (left <= 0)
        return 0;
    // Short naps first, as most locks are held for a moment; then a tenth of a second at a time.
    sqlite3_sleep(int(std::min<qint64>({qint64(1) << std::min(attempt, 7), 100, left})));
    return 1;
}

void SqlConnection::query(const QString &sql, const SqlValues &values, const RowVisitor &visit)
{
    run(sql, values, nullptr, visit);
}

qint64 SqlConnection::execute(const QString &sql, const SqlValues &values)
{
    run(sql, values, nullptr, [](const SqlRow &) {});
    return sqlite3_changes(m_connection.get());
}

qint64 SqlConnection::executeGuarded(const QString &sql, const SqlValues &values,
                                     const std::optional<NamedValue> &named)
{
    m_guard = Guard::Open;
    const auto close = qScopeGuard([this] { m_guard = Guard::Closed; });
    run(sql, values, named ? &*named : nullptr, [](const SqlRow &) {});
    return sqlite3_changes(m_connection.get());
}

void SqlConnection::executeGuardedScript(const QString &sql)
{
    m_guard = Guard::Open;
    const auto close = qScopeGuard([this] { m_guard = Guard::Closed; });
    executeScript(sql);
}

void SqlConnection::run(const QString &sql, const SqlValues &values, const NamedValue *named,
                        const RowVisitor &visit)
{
    sqlite3_stmt *statement = prepared(sql);
    const auto reset = resetAtExit(statement);
    bind(statement, values, named);
    const SqlRow row(statement);
    while (step(statement))
        visit(row);
}

void SqlConnection::guardTables(QStringList tables)
{
    m_guardedTables = std::move(tables);
    check(sqlite3_set_authorizer(m_connection.get(), m_guardedTables.isEmpty() ? nullptr : authorize, this));
}

int SqlConnection::authorize(void *connection, int action, const char *first, const char * /*second*/,
                             const char *database, const char *trigger)
{
    // The file under another name would be out of the guard's sight. An empty name makes a new temporary
    // database, as a vacuum does for its copy.
    if (action == SQLITE_ATTACH)
        return first && *first == '\0' ? SQLITE_OK : SQLITE_DENY;
    // The file's own tables only: the engine's copies of them, as a vacuum makes, pass.
    const bool writes = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE;
    if (!writes || !first || !database || std::string_view(database) != "main")
        return SQLITE_OK;
    const auto *self = static_cast<const SqlConnection *>(connection);
    if (!self->m_guardedTables.contains(QString::fromUtf8(first), Qt::CaseInsensitive))
        return SQLITE_OK;
    // A trigger would write whatever it likes inside a write that the guard let through.
    return self->m_guard == Guard::Closed || trigger ? SQLITE_DENY : SQLITE_OK;
}

void SqlConnection::executeScript(const QString &sql)
{
    check(sqlite3_exec(m_connection.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr));
}

qint64 SqlConnection::lastInsertedKey() const
{
    return sqlite3_last_insert_rowid(m_connection.get());
}

bool SqlConnection::inTransaction() const
{
    return sqlite3_get_autocommit(m_connection.get()) == 0;
}

bool SqlConnection::passesQuickCheck()
{
    QString verdict;
    try {
        executeScript(checkingCache);
        query("PRAGMA quick_check(1)", {}, [&](const SqlRow &row) { verdict = row.text(0); });
        executeScript(workingCache);
    } catch (const SqlError &error) {
        if (!error.needsRepair())
            throw;
        return false;
    }
    return verdict == "ok";
}

void SqlConnection::changeKey(const QString &key)
{
    executeScript("PRAGMA rekey = " + pragmaText(key));
}

void SqlConnection::copyRows(SqlConnection &source, const QString &select, const QString &insert)
{
    sqlite3_stmt *reader = source.prepared(select);
    const auto resetReader = resetAtExit(reader);
    sqlite3_stmt *writer = prepared(insert);
    while (source.step(reader)) {
        const auto resetWriter = resetAtExit(writer);
        for (int column = 0; column < sqlite3_column_count(reader); ++column)
            check(sqlite3_bind_value(writer, column + 1, sqlite3_column_value(reader, column)));
        step(writer);
    }
}

sqlite3_stmt *SqlConnection::prepared(const QString &sql)
{
    // The engine asks whether a statement may write when it prepares it, so one that was let through the
    // guard is kept apart from those that were not, whatever its text.
    auto &statements = m_statements[m_guard == Guard::Open ? 1 : 0];
    if (const auto cached = statements.find(sql); cached != statements.end()) {
        if (sqlite3_stmt_busy(cached->second.get()))
            throw SqlError(SQLITE_MISUSE, "The statement is still running.");
        return cached->second.get();
    }
    if (statements.size() >= mostCachedStatements)
        std::erase_if(statements, [](const auto &entry) { return !sqlite3_stmt_busy(entry.second.get()); });

    sqlite3_stmt *statement = nullptr;
    check(sqlite3_prepare_v2(m_connection.get(), sql.toUtf8().constData(), -1, &statement, nullptr));
    statements[sql].reset(statement);
    return statement;
}

void SqlConnection::bind(sqlite3_stmt *statement, const SqlValues &values, const NamedValue *named)
{
    const int namedIndex =
        named ? sqlite3_bind_parameter_index(statement, named->name.toUtf8().constData()) : 0;
    if (named && namedIndex == 0)
        throw SqlError(SQLITE_RANGE, "The statement does not name " + named->name + '.');
    const int count = sqlite3_bind_parameter_count(statement);
    if (std::ssize(values) + (named ? 1 : 0) != count)
        throw SqlError(SQLITE_RANGE, "The values do not match the statement.");
    auto next = values.begin();
    for (int index = 1; index <= count; ++index) {
        const SqlValue &value = index == namedIndex ? named->value : *next++;
        check(std::visit(Binder{statement, index}, value.stored()));
    }
}

bool SqlConnection::step(sqlite3_stmt *statement)
{
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        check(result);
    return result == SQLITE_ROW;
}

void SqlConnection::check(int result) const
{
    if (result == SQLITE_OK)
        return;
    const char *description = sqlite3_errmsg(m_connection.get());
    int number = errorNumber(result, description);
    // The engine says the same when a journal could not be opened for a moment, or when another program has
    // replaced the file: the user is told that the file cannot be written only where that is so.
    if (number == SqlError::NotWritable && mayWriteFile())
        number = result & 0xff;
    throw SqlError(number, QString::fromUtf8(description));
}

bool SqlConnection::mayWriteFile() const
{
    sqlite3 *connection = m_connection.get();
    const char *name = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    if (!name || *name == '\0' || sqlite3_db_readonly(connection, "main") != 0)
        return false;
    const QString path = QFile::decodeName(name);
    return isWritable(path) && isWritable(QFileInfo(path).absolutePath());
}

} // namespace ombrivel
