#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

/// The folder and name that a write to the path would replace or create, found as the system follows the
/// path: every link of the last part is followed, and the folder is named without links or dots.
struct Landing
{
    QByteArray folder;
    QByteArray name;
    struct stat folderOnDisk = {};

    QByteArray path() const { return folder.endsWith('/') ? folder + name : folder + '/' + name; }
};

[[noreturn]] void failWith(int number)
{
    throw FileError(number, qt_error_string(number));
}

QByteArray folderPart(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray linkTarget(const QByteArray &link, qint64 size)
{
    QByteArray target(std::max<qint64>(size, 0) + 1, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
        if (length < 0)
            failWith(errno);
        if (length < target.size())
            return target.left(length);
        target.resize(target.size() * 2); // The link has been changed meanwhile.
    }
}

Landing landingOf(const QString &path)
{
    QByteArray current = QFile::encodeName(path);
    if (current.isEmpty())
        failWith(ENOENT);
    if (!current.startsWith('/'))
        current = QFile::encodeName(QDir::currentPath()) + '/' + current;
    for (int followed = 0;; ++followed) {
        struct stat info = {};
        if (::lstat(current.constData(), &info) != 0) {
            if (errno == ELOOP)
                throw WriteRefused();
            break; // Nothing there yet, or no way there: the folder tells below.
        }
        if (!S_ISLNK(info.st_mode))
            break;
        if (followed == maxLinksFollowed)
            throw WriteRefused();
        const QByteArray target = linkTarget(current, info.st_size);
        current = target.startsWith('/') ? target : folderPart(current) + '/' + target;
    }

    Landing landing;
    landing.name = current.mid(current.lastIndexOf('/') + 1);
    if (landing.name.isEmpty() || landing.name == "." || landing.name == "..")
        failWith(EISDIR);
    char *const folder = ::realpath(folderPart(current).constData(), nullptr);
    if (!folder) {
        if (errno == ELOOP)
            throw WriteRefused();
        failWith(errno);
    }
    landing.folder = folder;
    std::free(folder);
    if (::stat(landing.folder.constData(), &landing.folderOnDisk) != 0)
        failWith(errno);
    return landing;
}

bool sameOnDisk(const struct stat &first, const struct stat &second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Whether a write that lands there reaches the file, which need not exist yet.
bool reaches(const Landing &landing, const QString &file)
{
    const QByteArray spared = QFile::encodeName(QFileInfo(file).absoluteFilePath());
    struct stat replaced = {};
    struct stat sparedOnDisk = {};
    if (::lstat(landing.path().constData(), &replaced) == 0 && ::stat(spared.constData(), &sparedOnDisk) == 0
        && sameOnDisk(replaced, sparedOnDisk))
        return true;
    struct stat sparedFolder = {};
    return spared.mid(spared.lastIndexOf('/') + 1) == landing.name
           && ::stat(folderPart(spared).constData(), &sparedFolder) == 0
           && sameOnDisk(sparedFolder, landing.folderOnDisk);
}

/// Where a write to the path may go, spelled so that no link is followed on the way.
QString clearedLanding(const QString &path, const QStringList &spared)
{
    const Landing landing = landingOf(path);
    if (std::ranges::any_of(spared,
                            [&](const QString &file) { return !file.isEmpty() && reaches(landing, file); }))
        throw WriteRefused();
    return QFile::decodeName(landing.path());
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

WriteRefused::WriteRefused()
    : FileError(EPERM, QStringLiteral("The file is one of those that cannot be written over."))
{}

void writeChosenFile(const QString &path, const QStringList &spared,
                     const std::function<void(QIODevice &)> &write)
{
    writeFileSafely(clearedLanding(path, spared), write);
}

void copyToChosenFile(const QString &source, const QString &target, const QStringList &spared)
{
    copyFileSafely(source, clearedLanding(target, spared));
}

void refuseSparedFile(const QString &path, const QStringList &spared)
{
    clearedLanding(path, spared);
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
