#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace ombrivel {

namespace {

constexpr qint64 copyBlockSize = 1 << 20;
/// As many links in a row as the system itself follows.
constexpr int maxLinksFollowed = 40;

[[noreturn]] void fail(const QFileDevice &file)
{
    const int number = errno;
    throw FileError(number, file.errorString());
}

/// On a disk that fills up, Qt's write stops short without an error, and the cut file would be committed.
class StrictSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        for (qint64 done = 0; done < size;) {
            const qint64 written = QSaveFile::writeData(data + done, size - done);
            if (written <= 0)
                return -1;
            done += written;
        }
        return size;
    }
};

/// A rename survives a power cut only once its folder has been written too.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

/// Where a write to the path lands, with its links followed and its folder's own spelling, whether or not a
/// file is there yet.
QString landingPlace(const QString &path)
{
    QFileInfo file(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    for (int followed = 0; followed < maxLinksFollowed && file.isSymLink(); ++followed)
        file.setFile(file.symLinkTarget());
    const QString folder = file.dir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

} // namespace

FileError::FileError(int number, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
{}

void writeFileSafely(const QString &path, const std::function<void(QIODevice &)> &write)
{
    StrictSaveFile file(path);
    // Unbuffered, because QSaveFile does not notice a failure to flush its last block.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file);
    write(file);
    if (file.error() != QFileDevice::NoError || !file.commit())
        fail(file);
    syncFolderOf(path);
}

void copyFileSafely(const QString &source, const QString &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        fail(input);
    writeFileSafely(target, [&](QIODevice &output) {
        QByteArray block(copyBlockSize, Qt::Uninitialized);
        while (const qint64 size = input.read(block.data(), block.size())) {
            if (size < 0)
                fail(input);
            if (output.write(block.constData(), size) != size)
                throw FileError(ENOSPC, output.errorString());
        }
    });
}

void replaceFile(const QString &source, const QString &target)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        const int number = errno;
        throw FileError(number, qt_error_string(number));
    }
    syncFolderOf(target);
}

bool isWritable(const QString &path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

bool isSameOnDisk(const QString &left, const QString &right)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(QFile::encodeName(left).constData(), &first) == 0
           && ::stat(QFile::encodeName(right).constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

bool writesInto(const QString &path, const QString &file)
{
    if (path.isEmpty() || file.isEmpty())
        return false;
    return isSameOnDisk(path, file) || landingPlace(path) == landingPlace(file);
}

} // namespace ombrivel
