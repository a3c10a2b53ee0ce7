#pragma once

#include <QString>
#include <QStringList>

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

/// A write to a file that the user has named was refused before anything was written: it would reach one of
/// the files that it has to spare, or its path cannot be followed to its end.
class WriteRefused : public FileError
{
public:
    WriteRefused();
};

/// Lets `write` fill a temporary file, then syncs it and renames it to `path`. After a failure, thrown as
/// `FileError` or by `write` itself, an earlier file of that name is as it was. Links of the last part are
/// followed; the folder is opened once and everything after that is done through it. Only a plain file is
/// replaced: a device, a pipe or a folder is refused with `FileError`.
void writeFileSafely(const QString &path, const std::function<void(QIODevice &)> &write);

/// Copies a file with the same promise.
void copyFileSafely(const QString &source, const QString &target);

/// Writes a file that the user has named as `writeFileSafely` does, unless that would reach one of `spared`,
/// however the path leads there. What the write really reaches decides, checked on the folder that has been
/// opened for it rather than on a path read again, so that another process which swaps a part of the path
/// for a link meanwhile changes nothing: the file that it would replace is compared by device and inode with
/// each of `spared` that exists, and the opened folder is compared by device and inode with the folder of
/// each of `spared` of the same name, there or not yet. A path that cannot be followed to its end, through
/// too many links or a loop, or that turns into a link while it is opened, is refused as well. Throws
/// `WriteRefused` then, or `FileError`.
void writeChosenFile(const QString &path, const QStringList &spared,
                     const std::function<void(QIODevice &)> &write);

/// Copies a file to one that the user has named, with the promises of both `copyFileSafely` and
/// `writeChosenFile`.
void copyToChosenFile(const QString &source, const QString &target, const QStringList &spared);

/// Copies a file that the user has named to `target`, as `copyFileSafely` does, unless the file that is
/// opened to be read is one of `spared` (`WriteRefused`) or is not a plain file (`FileError`). The source may
/// change once it has been looked at, so what it gave is checked, where it has to be, by `beforeReplacing`:
/// it is handed the path of the complete, synced copy, under a name of its own beside `target`, before that
/// copy replaces `target`, and whatever it throws leaves `target` as it was and the copy removed.
void copyFromChosenFile(const QString &source, const QString &target, const QStringList &spared,
                        const std::function<void(const QString &copy)> &beforeReplacing = {});

/// Throws `WriteRefused` where `writeChosenFile` would refuse the path, and `FileError` where its folder
/// cannot be reached. Also the guard of a file that the user has named to be read from, where reading one of
/// `spared` would do harm.
void refuseSparedFile(const QString &path, const QStringList &spared);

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
