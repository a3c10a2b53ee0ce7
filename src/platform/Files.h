#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

class QIODevice;

namespace ombrivel {

/// A file could not be read or written.
class FileError : public std::runtime_error
{
public:
    /// `number` is the system's error number.
    FileError(int number, const QString &description);

    int number() const { return m_number; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    int m_number;
};

/// Lets `write` fill a temporary file, then syncs it and renames it to `path`. After a failure, thrown as
/// `FileError` or by `write` itself, an earlier file of that name is as it was.
void writeFileSafely(const QString &path, const std::function<void(QIODevice &)> &write);

/// Copies a file with the same promise.
void copyFileSafely(const QString &source, const QString &target);

/// Renames `source` to `target` in one step, replacing it. Both lie in one folder. Throws `FileError`.
void replaceFile(const QString &source, const QString &target);

/// Whether this process may write the file, or create files in the folder.
bool isWritable(const QString &path);

/// Whether two paths lead to the same existing file or folder, however they are spelled.
bool isSameOnDisk(const QString &left, const QString &right);

/// Whether writing to `path` would write `file`: the same file on disk, reached through any link or spelling,
/// also while neither exists yet.
bool writesInto(const QString &path, const QString &file);

} // namespace ombrivel
