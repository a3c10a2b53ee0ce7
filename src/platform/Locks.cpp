#include "platform/Locks.h"

#include <QDeadlineTimer>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace ombrivel {

namespace {

constexpr int seatCount = 255;
constexpr std::chrono::seconds seatWait(5);

// Where the engine locks a file: one byte that a writer takes before it waits for the readers to end, one for
// the writer, and those that the readers share.
constexpr qint64 engineLockFirst = 0x40000000;
constexpr qint64 engineLockCount = 1 + 1 + 510;

flock writeLock(qint64 first, qint64 count)
{
    flock range = {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = first;
    range.l_len = count;
    return range;
}

} // namespace

SeatFile::SeatFile(const QString &path)
    : m_file(path)
{
    const bool created = !m_file.exists();
    if (m_file.open(QIODevice::ReadWrite) && created) {
        m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                              | QFile::ReadOther | QFile::WriteOther);
    }
    // A file system without locks is as good as no file.
    if (flock probe = writeLock(0, 1); isUsable() && ::fcntl(m_file.handle(), F_OFD_GETLK, &probe) != 0)
        m_file.close();
}

bool SeatFile::takeSeat()
{
    for (const QDeadlineTimer deadline(seatWait); isUsable() && !deadline.hasExpired(); QThread::msleep(50)) {
        for (int seat = 0; seat < seatCount; ++seat) {
            if (lock(seat, 1))
                return true;
        }
    }
    return false;
}

bool SeatFile::takeAllSeats()
{
    return isUsable() && lock(0, seatCount);
}

int SeatFile::othersSeated() const
{
    if (!isUsable())
        return -1;
    int count = 0;
    for (int seat = 0; seat < seatCount; ++seat) {
        flock probe = writeLock(seat, 1);
        if (::fcntl(m_file.handle(), F_OFD_GETLK, &probe) != 0)
            return -1;
        count += probe.l_type != F_UNLCK;
    }
    return count;
}

bool SeatFile::lock(qint64 first, qint64 count)
{
    // These locks belong to the open file rather than the process, so two programs in one test see each
    // other.
    flock range = writeLock(first, count);
    return ::fcntl(m_file.handle(), F_OFD_SETLK, &range) == 0;
}

ExclusiveFileLock::ExclusiveFileLock(const QString &path)
    : m_handle(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC))
{
    if (m_handle < 0)
        return;
    // A lock of the open file rather than the process, which the engine's own locks in this process meet too,
    // and which closing another handle of the file does not free.
    flock range = writeLock(engineLockFirst, engineLockCount);
    if (::fcntl(m_handle, F_OFD_SETLK, &range) == 0)
        m_state = State::Held;
    else
        m_state = errno == EAGAIN || errno == EACCES ? State::Busy : State::NoLocks;
}

ExclusiveFileLock::~ExclusiveFileLock()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

} // namespace ombrivel
