#pragma once

#include "core/Failure.h"

#include <optional>

// Another computer may rename or delete the open schedule at any time. The session knows it by its key in
// `schedname`, and every command that reads or writes it asks for its name here first; each write asks again
// inside its own transaction and writes under the name it is given.
namespace ombrivel {

class Database;
struct Context;

/// Ends a command whose open schedule has been deleted: nothing has been written, the user has been told
/// (once the transaction had ended) and no schedule is open.
class ScheduleGone : public ReportedFailure
{
public:
    explicit ScheduleGone(const QString &name)
        : ReportedFailure(0, "The schedule '" + name + "' no longer exists.")
    {}
};

/// The text that tells of it.
QString scheduleGoneText(const QString &name);

/// The open schedule's name as it is now, found by its key; "" while none is open. After a rename on another
/// computer the session has the new name. When the schedule has been deleted the session is left with none
/// open, the user is told as soon as no transaction is open, and `ScheduleGone` is thrown.
QString lookUpOpenSchedule(Context &context);

/// The name that the open schedule has now, as `lookUpOpenSchedule` finds it, but without changing the
/// session: nothing when it has been deleted, "" while none is open.
std::optional<QString> currentOpenScheduleName(Context &context);

/// Leaves the session without an open schedule, tells the user that it no longer exists as soon as no
/// transaction is open, and throws `ScheduleGone`.
[[noreturn]] void closeVanishedSchedule(Context &context);

/// The same for a command before it asks or reads: false, after the message, when the open schedule has been
/// deleted; true while none is open.
[[nodiscard]] bool followOpenSchedule(Context &context);

/// The key of the schedule of that name, or 0 when there is none.
qint64 scheduleKeyNamed(Database &db, const QString &name);

/// For a command on a schedule chosen by name, which may be the open one. Its key, or 0 after the message
/// when it no longer exists.
qint64 lookUpScheduleKey(Context &context, const QString &name);

/// The name that the schedule with that key has now, for use inside a write's transaction. When it has been
/// deleted the user is told, once the transaction has ended, that `formerName` no longer exists, and
/// `ReportedFailure` is thrown: `ScheduleGone` for the open schedule, which is then closed.
QString lookUpScheduleName(Context &context, qint64 id, const QString &formerName);

} // namespace ombrivel
