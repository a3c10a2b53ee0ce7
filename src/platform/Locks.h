#pragma once

#include <QFile>

namespace ombrivel {

/// A file in which each running program locks one byte, its seat. The system frees a seat when the process
/// dies, on a network share too, so nothing is ever left to clean up.
class SeatFile
{
public:
    /// Opens the file, creating it for all users when it is missing. Takes no seat yet.
    explicit SeatFile(const QString &path);

    /// False when the file could not be opened; nothing is known about other programs then.
    bool isUsable() const { return m_file.isOpen(); }

    /// Takes a free seat until this object is destroyed. Waits a while when another program has taken them
    /// all.
    bool takeSeat();

    /// Takes every seat, which succeeds only while nobody else holds one and keeps newcomers waiting.
    bool takeAllSeats();

    /// The seats that others hold, or -1 when that cannot be told.
    int othersSeated() const;

private:
    bool lock(qint64 first, qint64 count);

    QFile m_file;
};

/// The exclusive lock that the database engine takes on a file to commit, on the bytes where each program
/// that uses the engine on the file locks as it reads or writes. It is held only when no such program has a
/// read or a write under way (a pending write included), on this computer or another whose mount passes locks
/// on, and until this object goes none can begin one. A program that has the file open but is doing nothing
/// holds no lock, and is not seen.
class ExclusiveFileLock
{
public:
    enum class State {
        Held,
        Busy,      ///< Another program reads or writes the file.
        NotOpened, ///< The file cannot be opened for writing.
        NoLocks,   ///< Its file system takes no locks, so nothing is known.
    };

    /// Tries once, without waiting.
    explicit ExclusiveFileLock(const QString &path);
    ~ExclusiveFileLock();
    Q_DISABLE_COPY_MOVE(ExclusiveFileLock)

    State state() const { return m_state; }

private:
    int m_handle = -1;
    State m_state = State::NotOpened;
};

} // namespace ombrivel
