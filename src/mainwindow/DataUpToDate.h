#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace ombrivel {

class Database;
struct Context;

/// How long a start waits for another computer's write, such as a Save As or a rebuild on a large file,
/// before it gives its message.
inline constexpr std::chrono::seconds startLockWait{60};

/// What the start says when that wait runs out, in place of the engine's message.
inline const QString stillWritingText =
    QStringLiteral("Another computer is still writing to the Ombrivel data, so Ombrivel cannot start now. "
                   "Please try again in a few minutes.");

/// While it lives, a statement of the start waits up to `limit` for another computer's write, and then the
/// user is told `stillWritingText`. `begins` is called as a wait begins, to show that the start waits; at
/// every retry the window system's events are handled, so that what it shows is painted for the whole wait.
/// Neither uses the database.
class StartWait
{
public:
    StartWait(Database &db, std::function<void()> begins, std::chrono::milliseconds limit = startLockWait);
    ~StartWait();
    Q_DISABLE_COPY_MOVE(StartWait)

private:
    Database &m_db;
};

/// Loads the options, then brings the data file up to this version of the program: the version and the day
/// of the last run, the end times that the first version stored, no undo rows left from an earlier run, the
/// fields that older files lack. Writes only what differs from what is stored, so that a start beside a
/// colleague's long write need not wait for it unless it must.
void prepareData(Context &context);

} // namespace ombrivel
