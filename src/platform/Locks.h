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

} // namespace ombrivel
