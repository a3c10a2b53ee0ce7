#pragma once

#include "core/Database.h"
#include "core/Session.h"

#include <optional>

// Another computer may rename or delete any schedule at any time. The session knows the open one by its key
// (`Session::openSchedule`), and so does whatever names a schedule for later. A command finds the name that
// it has now at one of two edges: a write through `ScheduleWrite`, which is the only way to the name that
// rows are written under, and a read through `lookUpOpenSchedule`, which the frame and the modal dialogs'
// buttons call before the command, so that no command looks it up by itself.
namespace ombrivel {

struct Context;

/// Ends a command whose schedule has been deleted on another computer: nothing has been written, and the user
/// has been told (once the transaction had ended).
class ScheduleVanished : public ReportedFailure
{
public:
    explicit ScheduleVanished(const QString &name)
        : ReportedFailure(0, "The schedule '" + name + "' no longer exists.")
    {}
};

/// The same for the open schedule, which is then closed.
class ScheduleGone : public ScheduleVanished
{
public:
    using ScheduleVanished::ScheduleVanished;
};

/// The text that tells of it.
QString scheduleGoneText(const QString &name);

/// The open schedule's name as it is now, found by its key; "" while none is open. After a rename on another
/// computer the session has the new name. When the schedule has been deleted the session is left with none
/// open, the user is told as soon as no transaction is open, and `ScheduleGone` is thrown.
QString lookUpOpenSchedule(Context &context);

/// The same for an edge that catches: false, after the message, when the open schedule has been deleted;
/// true while none is open.
[[nodiscard]] bool followOpenSchedule(Context &context);

/// Leaves the session without an open schedule, tells the user that it no longer exists as soon as no
/// transaction is open, and throws `ScheduleGone`.
[[noreturn]] void closeVanishedSchedule(Context &context);

/// Tells the user, as soon as no transaction is open, that the schedule of that name no longer exists, and
/// throws `ScheduleVanished`.
[[noreturn]] void reportVanishedSchedule(Context &context, const QString &name);

/// The schedule with that key as it is now, or nothing when it has been deleted.
std::optional<KnownSchedule> findSchedule(Database &db, qint64 id);

/// The key of the schedule of that name, or 0 when there is none. Only for a name that the user typed.
qint64 scheduleKeyNamed(Database &db, const QString &name);

/// Asks a `ScheduleWrite` for the rows that no schedule holds, which a command writes while none is open.
struct UnnamedRows
{
    explicit UnnamedRows() = default;
};
inline constexpr UnnamedRows unnamedRows{};

/// A write transaction on one schedule, and the only way to write its rows.
///
/// It takes the shared file's write lock, then finds the schedule by its key. When another computer has
/// deleted it, nothing is written: the user is told, once the transaction has ended, that it no longer
/// exists, and `ScheduleVanished` is thrown, `ScheduleGone` when it was the open schedule, which is then
/// closed. After a rename the rows go under the new name, and the open schedule takes it. Every statement on
/// the rows of a schedule (`sched`, `daynote`, `staffing`, the undo snapshot) goes through `insert`, `update`
/// or `remove`, which bind the name: the database refuses such a statement made in any other way
/// (`ScheduleRows`). Nested in another transaction, it joins it.
class ScheduleWrite
{
public:
    /// On the open schedule; on the unnamed rows while none is open.
    explicit ScheduleWrite(Context &context);
    /// On a schedule that a window or the undo snapshot named for later; the open one when its key is that.
    /// Its key is never 0: the unnamed rows are asked for by name.
    ScheduleWrite(Context &context, const KnownSchedule &schedule);
    /// On the unnamed rows.
    ScheduleWrite(Context &context, UnnamedRows);
    Q_DISABLE_COPY_MOVE(ScheduleWrite)

    /// The statements on the schedule's rows. Each names the schedule as `:sname`, which is bound to its
    /// name now; `values` go to the "?" in their order. `insert` returns the key of the last row inserted,
    /// the others the number of rows that they found.
    qint64 insert(const QString &sql, const SqlValues &values = {}) const;
    qint64 update(const QString &sql, const SqlValues &values = {}) const;
    qint64 remove(const QString &sql, const SqlValues &values = {}) const;

    /// The schedule's name now, in its stored form, for a read.
    const QString &sname() const { return m_schedule.name; }
    const KnownSchedule &schedule() const { return m_schedule; }
    Context &context() const { return m_context; }
    Database &db() const;

    void commit() { m_transaction.commit(); }

private:
    NamedValue boundName() const;

    Context &m_context;
    Transaction m_transaction;
    KnownSchedule m_schedule;
};

} // namespace ombrivel
