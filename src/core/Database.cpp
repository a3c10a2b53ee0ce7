#include "core/Database.h"

#include "core/Calendar.h"
#include "core/DataFile.h"
#include "core/Prompter.h"
#include "core/Session.h"
#include "platform/Files.h"
#include "platform/Locks.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>

namespace ombrivel {

namespace {

constexpr auto notWritableText =
    "Ombrivel is unable to write to the database. Make sure the properties on the database file (or folder "
    "where the database file is kept) are not set to Read Only. Ombrivel cannot be run from an unwritable "
    "media such as a CD-ROM.";

constexpr auto transactionProcedure = "UdateRecs";

/// How often one read may find the connection lost before it gives up.
constexpr int mostReadAttempts = 3;

} // namespace

QString SqlQuote(const QString &text)
{
    QString kept = text.trimmed().left(longestStoredText);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept;
}

Database::Database(Prompter &prompter, Session &session, QString key)
    : m_prompter(prompter)
    , m_session(session)
    , m_key(std::move(key))
{}

Database::~Database() = default;

bool Database::OpenDB(Check check)
{
    try {
        if (!gdb_Schedule)
            connect(check);
        return true;
    } catch (const SqlError &error) {
        CloseDB();
        return recoverFromFailedOpen(error);
    }
}

void Database::CloseDB()
{
    rollBack();
    gdb_Schedule.reset();
    m_seat.reset();
}

void Database::connect(Check check)
{
    // The seat comes first: whoever replaces the file holds them all meanwhile.
    if (QFileInfo::exists(m_session.gs_DBPath)) {
        m_seat = std::make_unique<SeatFile>(seatFilePath(m_session.gs_DBPath));
        if (m_seat->isUsable() && !m_seat->takeSeat())
            throw SqlError(SqlError::Locked, "database is locked");
    }
    gdb_Schedule = std::make_unique<SqlConnection>(m_session.gs_DBPath, m_key);
    gdb_Schedule->setLockWait(m_lockWait, m_waitingForLock);
    gdb_Schedule->guardTables({std::begin(scheduleTables), std::end(scheduleTables)});
    if (QFileInfo(m_session.gs_DBPath).size() == 0)
        throw SqlError(SqlError::NotADatabase, "The file is empty.");
    if (check == Check::Integrity && !gdb_Schedule->passesQuickCheck())
        throw SqlError(SqlError::Damaged, "The file is damaged.");
}

bool Database::recoverFromFailedOpen(const SqlError &error)
{
    if (error.needsRepair()) {
        repairOrEnd();
        m_prompter.warn(
            "The Ombrivel.db file has been successfully repaired. The database file may have been "
            "closed improperly due to a system crash. Don't forget to make frequent backups of your "
            "data.",
            "Database has been repaired");
        return OpenDB();
    }
    if (error.number() == SqlError::NotWritable) {
        m_prompter.warn(notWritableText, "Open Connection Error");
        m_session.gb_Quitting = true;
        return false;
    }
    if (error.number() == SqlError::FileNotFound) {
        m_prompter.critical(
            "The file Ombrivel.db was not found. This file contains all of the schedule "
            "information. Please locate your Ombrivel.db data file and place it in the proper "
            "direcotry. Ombrivel will now exit.");
    } else {
        m_prompter.warn("Unable to open database " + m_session.gs_DBPath
                            + "\n\nError: " + QString::number(error.number()) + ' ' + error.description(),
                        "Error opening database");
    }
    endProgram();
}

void Database::repairOrEnd()
{
    CloseDB();
    switch (RepairDB(m_session.gs_DBPath, m_key)) {
    case Repair::Done:
        return;
    case Repair::InUse:
        m_prompter.critical(
            "The Ombrivel database is damaged, but another program has it open, on this "
            "computer or on another one, so Ombrivel cannot repair it now and has not changed "
            "it. Close Ombrivel wherever else it is running, then start it again to repair "
            "the database. Ombrivel will exit.");
        break;
    case Repair::CannotTell:
        m_prompter.critical("The Ombrivel database is damaged, but Ombrivel cannot make sure that no other "
                            "program has it open, so it cannot repair it and has not changed it. Ombrivel "
                            "will exit.");
        break;
    case Repair::Failed:
        m_prompter.critical("Unable to repair database. Ombrivel will exit.");
        break;
    }
    endProgram();
}

void Database::endProgram()
{
    m_session.gb_Quitting = true;
    throw ProgramEnd();
}

SqlConnection &Database::connection()
{
    if (!OpenDB()) {
        const QString text = "Unable to establish connection to database.";
        m_prompter.warn(text, "Unable to read database");
        throw ReportedFailure(SqlError::NotWritable, text);
    }
    return *gdb_Schedule;
}

void Database::forEachRow(const QString &sql, const SqlValues &values, const SqlConnection::RowVisitor &visit)
{
    read(sql, values, visit, nullptr);
}

QStringList Database::readTexts(const QString &sql, const SqlValues &values)
{
    const auto texts = OpenRecordsetSql(sql, values, [](const SqlRow &row) { return row.NullToEmpty(0); });
    return {texts.begin(), texts.end()};
}

qint64 Database::readNumber(const QString &sql, const SqlValues &values)
{
    return readFirst(sql, values, [](const SqlRow &row) { return row.id(0); }).value_or(0);
}

bool Database::OpenRecordsetChecked(const QString &sql, const SqlConnection::RowVisitor &visit)
{
    ++m_counters.reads;
    try {
        connection().query(sql, {}, visit);
        return true;
    } catch (const ReportedFailure &) {
        return false;
    } catch (const SqlError &error) {
        rollBack();
        return failStartUpRead(error, sql, visit);
    }
}

bool Database::failStartUpRead(const SqlError &error, const QString &sql,
                               const SqlConnection::RowVisitor &visit)
{
    switch (error.number()) {
    case SqlError::FileNotFound:
        m_prompter.critical("The file Ombrivel.db was not found. This file contains all of the schedule "
                            "information. Either locate the file and place it in the same directory with "
                            "Ombrivel.exe or reinstall Ombrivel.");
        return false;
    case SqlError::NotWritable:
        m_prompter.warn(
            "Ombrivel is unable to write to the database. It is either locked in exclusive mode by "
            "another application, or it is on an unwriteable media such as CD-ROM.");
        return false;
    case SqlError::NotADatabase:
    case SqlError::MissingTable:
        m_prompter.critical("The file " + m_session.gs_DBPath + " is not a valid Ombrivel file.");
        return false;
    case SqlError::Damaged:
        m_prompter.critical(
            "The Ombrivel database has become corrupt. This can happen if your machine crashes "
            "while running Ombrivel. Ombrivel will attempt to repair your database.");
        repairOrEnd();
        m_prompter.warn("Database repaired successfully");
        try {
            forEachRow(sql, {}, visit);
            return !m_session.gb_Quitting;
        } catch (const ReportedFailure &) {
            return false;
        }
    default:
        m_prompter.critical("Error occurred opening the Ombrivel database " + m_session.gs_DBPath
                            + ". (Error number" + QString::number(error.number()) + ") "
                            + error.description());
        return false;
    }
}

void Database::read(const QString &sql, const SqlValues &values, const SqlConnection::RowVisitor &visit,
                    const std::function<void()> &startAgain)
{
    ++m_counters.reads;
    bool repaired = false;
    for (int attempt = 1;; ++attempt) {
        bool rowsSeen = false;
        try {
            if (attempt > 1 && startAgain)
                startAgain();
            connection().query(sql, values, [&](const SqlRow &row) {
                rowsSeen = true;
                visit(row);
            });
            return;
        } catch (const SqlError &error) {
            rollBack();
            // Neither a transaction nor a visitor that has seen some rows can take up where it was.
            const bool canStartAgain = m_openTransactions == 0 && (startAgain || !rowsSeen);
            if (error.number() == SqlError::ConnectionLost) {
                reconnect(error, canStartAgain && attempt < mostReadAttempts);
                continue;
            }
            if (!error.needsRepair() || repaired)
                failRead(error);
            m_prompter.critical(
                "The Ombrivel database has become corrupt. This can sometimes happen if your machine "
                "crashes while running Ombrivel. Ombrivel will attempt to repair your database.");
            repairOrEnd();
            m_prompter.warn("Database repaired successfully.");
            repaired = true;
            if (!canStartAgain)
                throw ReadFailure(error.number(), error.description());
        }
    }
}

void Database::reconnect(const SqlError &error, bool mayTryAgain)
{
    CloseDB();
    if (!OpenDB()) {
        m_prompter.warn("Unable to establish connection to database. Error: "
                            + QString::number(error.number()),
                        "Unable to read database");
    } else if (!mayTryAgain) {
        m_prompter.warn("Unable to read data from the Ombrivel database. Error number "
                            + QString::number(error.number()) + ", " + error.description(),
                        "Error reading data");
    } else {
        return;
    }
    m_session.gb_Quitting = true;
    throw ReadFailure(error.number(), error.description());
}

bool Database::tellWaitRanOut(const SqlError &error)
{
    if (error.number() != SqlError::Locked || m_lockWaitTooLongText.isEmpty())
        return false;
    m_prompter.warn(m_lockWaitTooLongText);
    return true;
}

void Database::failRead(const SqlError &error)
{
    if (tellWaitRanOut(error)) {
        // Told already.
    } else if (error.number() == SqlError::NotWritable) {
        m_prompter.warn(notWritableText);
    } else {
        m_prompter.critical("Error occurred reading the Ombrivel database " + m_session.gs_DBPath
                            + ". (Error number" + QString::number(error.number()) + ") "
                            + error.description());
    }
    // A colleague's lock passes, and is no reason to drop this run's options at exit.
    if (error.number() != SqlError::Locked)
        m_session.gb_Quitting = true;
    throw ReadFailure(error.number(), error.description());
}

qint64 Database::InsertRecs(const QString &sql, const SqlValues &values)
{
    refuseOutsideCalendar(values);
    write("InsertRecs", sql, values);
    return gdb_Schedule->lastInsertedKey();
}

qint64 Database::UdateRecs(const QString &sql, const SqlValues &values)
{
    refuseOutsideCalendar(values);
    return write("UdateRecs", sql, values);
}

qint64 Database::DeleteRecs(const QString &sql, const SqlValues &values)
{
    return write("DeleteRecs", sql, values);
}

void Database::refuseOutsideCalendar(const SqlValues &values)
{
    if (std::ranges::none_of(values, &SqlValue::outsideCalendar))
        return;
    rollBack();
    tellOutsideCalendar(m_prompter);
    throw ReportedFailure(0, "A day outside the calendar cannot be stored.");
}

qint64 Database::write(const char *procedure, const QString &sql, const SqlValues &values,
                       const std::optional<NamedValue> &schedule, SqlConnection::Guard guard)
{
    if (m_openTransactions > 0 && !holdsWriteLock())
        throw ReportedFailure(0, "The transaction has been rolled back.");
    ++m_counters.writes;
    const qint64 rows = execute(procedure, sql, values, schedule, guard);
    m_counters.commits += m_openTransactions == 0 ? 1 : 0;
    return rows;
}

qint64 Database::execute(const char *procedure, const QString &sql, const SqlValues &values,
                         const std::optional<NamedValue> &schedule, SqlConnection::Guard guard)
{
    try {
        if (guard == SqlConnection::Guard::Open)
            return connection().executeGuarded(sql, values, schedule);
        return connection().execute(sql, values);
    } catch (const SqlError &error) {
        rollBack();
        if (!tellWaitRanOut(error))
            m_prompter.critical(QString("Unable to update database [%1].").arg(procedure)
                                + error.description());
        throw ReportedFailure(error.number(), error.description());
    }
}

void Database::afterCommit(std::function<void()> action)
{
    if (m_openTransactions > 0)
        m_afterCommit.push_back(std::move(action));
    else
        action();
}

void Database::afterTransaction(std::function<void()> action)
{
    if (m_openTransactions > 0)
        m_afterTransaction.push_back(std::move(action));
    else
        action();
}

void Database::transactionEnded() noexcept
{
    for (const auto &action : std::exchange(m_afterTransaction, {})) {
        try {
            action();
        } catch (...) {
            // A message that failed to show must not end the program from a destructor.
        }
    }
}

void Database::rollBack() noexcept
{
    m_afterCommit.clear();
    try {
        if (holdsWriteLock())
            gdb_Schedule->execute("ROLLBACK");
    } catch (const SqlError &) {
        gdb_Schedule.reset(); // The journal stays, and the next to open the file plays it back.
    }
}

void Database::setLockWait(std::chrono::milliseconds limit,
                           std::function<void(SqlConnection::Waiting)> waiting, QString tooLongText)
{
    m_lockWait = limit;
    m_waitingForLock = std::move(waiting);
    m_lockWaitTooLongText = std::move(tooLongText);
    if (gdb_Schedule)
        gdb_Schedule->setLockWait(m_lockWait, m_waitingForLock);
}

void Database::copyTo(const QString &path, const QStringList &spared)
{
    try {
        const auto unlock = qScopeGuard([this] { rollBack(); });
        connection().executeScript("BEGIN; SELECT count(*) FROM sqlite_master");
        copyToChosenFile(m_session.gs_DBPath, path, spared);
    } catch (const SqlError &error) {
        throw FileError(error.number() == SqlError::Locked ? EBUSY : error.number(), error.description());
    }
}

qint64 ScheduleRows::insert(const QString &sql, const SqlValues &values,
                            const std::optional<NamedValue> &schedule) const
{
    m_db.refuseOutsideCalendar(values);
    m_db.write("InsertRecs", sql, values, schedule, SqlConnection::Guard::Open);
    return m_db.gdb_Schedule->lastInsertedKey();
}

qint64 ScheduleRows::update(const QString &sql, const SqlValues &values,
                            const std::optional<NamedValue> &schedule) const
{
    m_db.refuseOutsideCalendar(values);
    return m_db.write("UdateRecs", sql, values, schedule, SqlConnection::Guard::Open);
}

qint64 ScheduleRows::remove(const QString &sql, const SqlValues &values,
                            const std::optional<NamedValue> &schedule) const
{
    return m_db.write("DeleteRecs", sql, values, schedule, SqlConnection::Guard::Open);
}

void ScheduleRows::script(const QString &sql) const
{
    m_db.executeScheduleScript(sql);
}

void Database::executeScheduleScript(const QString &sql)
{
    connection().executeGuardedScript(sql);
}

Transaction::Transaction(Database &db)
    : m_db(db)
{
    if (m_db.m_openTransactions == 0) {
        // A copy, for the action may replace itself.
        if (const std::function<void()> action = m_db.m_beforeWriteLock)
            action();
        m_db.execute(transactionProcedure, "BEGIN IMMEDIATE");
    }
    ++m_db.m_openTransactions;
}

Transaction::~Transaction()
{
    if (m_open) {
        m_db.rollBack();
        if (--m_db.m_openTransactions == 0)
            m_db.transactionEnded();
    }
}

void Transaction::commit()
{
    Q_ASSERT(m_open);
    const bool outermost = m_db.m_openTransactions == 1;
    if (outermost)
        m_db.execute(transactionProcedure, "COMMIT");
    m_open = false;
    --m_db.m_openTransactions;
    if (outermost) {
        ++m_db.m_counters.commits;
        for (const auto &action : std::exchange(m_db.m_afterCommit, {}))
            action();
        m_db.transactionEnded();
    }
}

} // namespace ombrivel
