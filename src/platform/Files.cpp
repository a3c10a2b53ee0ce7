#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace ombrivel {

namespace {

constexpr qint64 copyBlockSize = 1 << 20;
/// As many links in a row as the system itself follows.
constexpr int maxLinksFollowed = 40;

[[noreturn]] void failWith(int number)
{
    throw FileError(number, qt_error_string(number));
}

/// A file descriptor, closed with its owner.
class Descriptor
{
public:
    explicit Descriptor(int number = -1)
        : m_number(number)
    {}
    Descriptor(Descriptor &&other) noexcept
        : m_number(std::exchange(other.m_number, -1))
    {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_number, other.m_number);
        return *this;
    }
    ~Descriptor()
    {
        if (m_number >= 0)
            ::close(m_number);
    }
    Q_DISABLE_COPY(Descriptor)

    int number() const { return m_number; }
    bool isOpen() const { return m_number >= 0; }
    /// Closes it, with the error of a write that the system had put off until now.
    void close()
    {
        if (::close(std::exchange(m_number, -1)) != 0)
            failWith(errno);
    }

private:
    int m_number;
};

/// Writes to a descriptor. On a disk that fills up, a write stops short: that is a failure too, so that a cut
/// file is never committed.
class DescriptorWriter : public QIODevice
{
public:
    explicit DescriptorWriter(int descriptor)
        : m_descriptor(descriptor)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    /// The system's error number of the first write that failed, or 0.
    int failure() const { return m_failure; }

protected:
    qint64 readData(char * /*data*/, qint64 /*size*/) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        for (qint64 done = 0; done < size;) {
            const ssize_t written = ::write(m_descriptor, data + done, size_t(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                m_failure = written < 0 ? errno : ENOSPC;
                setErrorString(qt_error_string(m_failure));
                return -1;
            }
            done += written;
        }
        return size;
    }

private:
    int m_descriptor;
    int m_failure = 0;
};

QByteArray folderPart(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray namePart(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

/// Opens a folder named without links or dots, following no link on the way: a part of the path that has
/// been swapped for a link since it was resolved is refused rather than followed. The folders on the way
/// need only be searchable, as for any other open.
Descriptor openResolvedFolder(const QByteArray &folder)
{
    const auto refuseOrFail = [](int number) {
        if (number == ELOOP || number == ENOTDIR)
            throw WriteRefused();
        failWith(number);
    };
    constexpr int onlyToReach = O_PATH | O_DIRECTORY | O_CLOEXEC;
    Descriptor reached;
#ifdef SYS_openat2
    open_how how = {};
    how.flags = onlyToReach;
    how.resolve = RESOLVE_NO_SYMLINKS;
    reached = Descriptor(int(::syscall(SYS_openat2, AT_FDCWD, folder.constData(), &how, sizeof how)));
    if (!reached.isOpen() && errno != ENOSYS && errno != EPERM) // A kernel or sandbox without it.
        refuseOrFail(errno);
#endif
    if (!reached.isOpen()) {
        reached = Descriptor(::open("/", onlyToReach));
        for (const QByteArray &part : folder.split('/')) {
            if (!reached.isOpen())
                failWith(errno);
            if (part.isEmpty())
                continue;
            Descriptor next(::openat(reached.number(), part.constData(), onlyToReach | O_NOFOLLOW));
            if (!next.isOpen())
                refuseOrFail(errno);
            reached = std::move(next);
        }
    }
    // Opened again for reading where the folder may be read, so that it can be synced after a rename.
    Descriptor readable(::openat(reached.number(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return readable.isOpen() ? std::move(readable) : std::move(reached);
}

QByteArray linkTarget(int folder, const QByteArray &name, qint64 size)
{
    QByteArray target(std::max<qint64>(size, 0) + 1, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            throw WriteRefused(); // It was a link a moment ago.
        if (length < target.size())
            return target.left(length);
        target.resize(target.size() * 2); // The link has been changed meanwhile.
    }
}

/// The folder that a write to a path goes into, opened, and the name in it that the write replaces or
/// creates. Whatever is then written is checked on and done through the descriptor, never through a path
/// read again, so that a part of the path swapped for a link in the meantime changes nothing.
struct Landing
{
    Descriptor folder;
    QByteArray folderPath; ///< As it was resolved.
    QByteArray name;
    struct stat folderOnDisk = {};
    bool exists = false;
    struct stat existing = {}; ///< The file of that name, not followed, when it exists.

    QByteArray path() const { return folderPath.endsWith('/') ? folderPath + name : folderPath + '/' + name; }
};

/// Follows every link of the last part of the path, as the system would; the folder of each is resolved
/// once, with the links that the user may have in it (a home folder through a link), and opened.
Landing landingOf(const QString &path)
{
    QByteArray current = QFile::encodeName(path);
    if (current.isEmpty())
        failWith(ENOENT);
    if (!current.startsWith('/'))
        current = QFile::encodeName(QDir::currentPath()) + '/' + current;
    for (int followed = 0;; ++followed) {
        Landing landing;
        landing.name = namePart(current);
        if (landing.name.isEmpty() || landing.name == "." || landing.name == "..")
            failWith(EISDIR);
        char *const folder = ::realpath(folderPart(current).constData(), nullptr);
        if (!folder) {
            if (errno == ELOOP)
                throw WriteRefused();
            failWith(errno);
        }
        landing.folderPath = folder;
        std::free(folder);
        landing.folder = openResolvedFolder(landing.folderPath);
        if (::fstat(landing.folder.number(), &landing.folderOnDisk) != 0)
            failWith(errno);
        if (::fstatat(landing.folder.number(), landing.name.constData(), &landing.existing,
                      AT_SYMLINK_NOFOLLOW)
            != 0) {
            if (errno != ENOENT)
                failWith(errno);
            return landing;
        }
        landing.exists = true;
        if (!S_ISLNK(landing.existing.st_mode))
            return landing;
        if (followed == maxLinksFollowed)
            throw WriteRefused();
        const QByteArray target = linkTarget(landing.folder.number(), landing.name, landing.existing.st_size);
        current = target.startsWith('/') ? target : folderPart(landing.path()) + '/' + target;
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

bool sameOnDisk(const struct stat &first, const struct stat &second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Whether the file on disk is one of `spared`.
bool isOneOf(const struct stat &file, const QStringList &spared)
{
    return std::ranges::any_of(spared, [&](const QString &path) {
        struct stat sparedOnDisk = {};
        return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &sparedOnDisk) == 0
               && sameOnDisk(file, sparedOnDisk);
    });
}

/// Whether a write that lands there reaches the file, which need not exist yet.
bool reaches(const Landing &landing, const QString &file)
{
    const QByteArray spared = QFile::encodeName(QFileInfo(file).absoluteFilePath());
    struct stat sparedFolder = {};
    return namePart(spared) == landing.name && ::stat(folderPart(spared).constData(), &sparedFolder) == 0
           && sameOnDisk(sparedFolder, landing.folderOnDisk);
}

/// Where a write to the path may go: refused when it would reach one of `spared`.
Landing clearedLanding(const QString &path, const QStringList &spared)
{
    Landing landing = landingOf(path);
    if ((landing.exists && isOneOf(landing.existing, spared))
        || std::ranges::any_of(
            spared, [&](const QString &file) { return !file.isEmpty() && reaches(landing, file); }))
        throw WriteRefused();
    return landing;
}

/// A device, a pipe or a folder is never replaced by a plain file.
void refuseUnlessPlainFile(const Landing &landing, const struct stat &file)
{
    if (S_ISDIR(file.st_mode))
        failWith(EISDIR);
    if (!S_ISREG(file.st_mode)) {
        throw FileError(EINVAL, QFile::decodeName(landing.path())
                                    + " is not a plain file, and only a plain file can be replaced.");
    }
}

/// A name for the temporary file beside `name` that no other file has.
QByteArray temporaryName(const QByteArray &name)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray unique = name.left(NAME_MAX - 7) + '.';
    for (int letter = 0; letter < 6; ++letter)
        unique += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
    return unique;
}

/// Lets `write` fill a new file in the landing's folder, syncs it and renames it over the name, all through
/// the folder's descriptor. The new file keeps the permissions of the one that it replaces.
/// `beforeReplacing`, when given, is handed the new file's path once it is complete; what it throws leaves
/// the old file as it was.
void writeInto(const Landing &landing, const std::function<void(QIODevice &)> &write,
               const std::function<void(const QString &written)> &beforeReplacing = {})
{
    const int folder = landing.folder.number();
    if (landing.exists) {
        refuseUnlessPlainFile(landing, landing.existing);
        if (::faccessat(folder, landing.name.constData(), W_OK, AT_EACCESS) != 0)
            failWith(errno);
    }
    const mode_t mode = landing.exists ? landing.existing.st_mode & 0777 : 0666;

    QByteArray temporary;
    Descriptor file;
    while (!file.isOpen()) {
        temporary = temporaryName(landing.name);
        file = Descriptor(::openat(folder, temporary.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.isOpen() && errno != EEXIST)
            failWith(errno);
    }
    bool renamed = false;
    const auto removeUnlessRenamed = qScopeGuard([&] {
        if (!renamed)
            ::unlinkat(folder, temporary.constData(), 0);
    });
    if (landing.exists && ::fchmod(file.number(), mode) != 0)
        failWith(errno);

    DescriptorWriter output(file.number());
    write(output);
    if (output.failure() != 0)
        failWith(output.failure());
    if (::fsync(file.number()) != 0)
        failWith(errno);
    file.close();
    if (beforeReplacing)
        beforeReplacing(QFile::decodeName(
            (landing.folderPath.endsWith('/') ? landing.folderPath : landing.folderPath + '/') + temporary));
    if (::renameat(folder, temporary.constData(), folder, landing.name.constData()) != 0)
        failWith(errno);
    renamed = true;
    ::fsync(folder); // A rename survives a power cut only once its folder has been written too.
}

/// Copies everything that can be read from the descriptor.
std::function<void(QIODevice &)> copyFrom(int source)
{
    return [source](QIODevice &output) {
        QByteArray block(copyBlockSize, Qt::Uninitialized);
        for (;;) {
            const ssize_t size = ::read(source, block.data(), size_t(block.size()));
            if (size < 0 && errno == EINTR)
                continue;
            if (size < 0)
                failWith(errno);
            if (size == 0)
                return;
            if (output.write(block.constData(), size) != size)
                throw FileError(ENOSPC, output.errorString());
        }
    };
}

Descriptor openForReading(const QString &path)
{
    Descriptor input(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!input.isOpen())
        failWith(errno);
    return input;
}

} // namespace

FileError::FileError(int number, const QString &description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
{}

void writeFileSafely(const QString &path, const std::function<void(QIODevice &)> &write)
{
    writeInto(landingOf(path), write);
}

void copyFileSafely(const QString &source, const QString &target)
{
    const Descriptor input = openForReading(source);
    writeFileSafely(target, copyFrom(input.number()));
}

WriteRefused::WriteRefused()
    : FileError(EPERM, QStringLiteral("The file is one of those that cannot be written over."))
{}

void writeChosenFile(const QString &path, const QStringList &spared,
                     const std::function<void(QIODevice &)> &write)
{
    writeInto(clearedLanding(path, spared), write);
}

void copyToChosenFile(const QString &source, const QString &target, const QStringList &spared)
{
    const Descriptor input = openForReading(source);
    writeChosenFile(target, spared, copyFrom(input.number()));
}

void copyFromChosenFile(const QString &source, const QString &target, const QStringList &spared,
                        const std::function<void(const QString &copy)> &beforeReplacing)
{
    const Landing landing = clearedLanding(source, spared);
    if (!landing.exists)
        failWith(ENOENT);
    refuseUnlessPlainFile(landing, landing.existing);
    const Descriptor input(
        ::openat(landing.folder.number(), landing.name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!input.isOpen() && errno == ELOOP)
        throw WriteRefused(); // Swapped for a link since it was looked at.
    struct stat opened = {};
    if (!input.isOpen() || ::fstat(input.number(), &opened) != 0)
        failWith(errno);
    if (isOneOf(opened, spared))
        throw WriteRefused();
    refuseUnlessPlainFile(landing, opened);
    writeInto(landingOf(target), copyFrom(input.number()), beforeReplacing);
}

void refuseSparedFile(const QString &path, const QStringList &spared)
{
    clearedLanding(path, spared);
}

void replaceFile(const QString &source, const QString &target)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        failWith(errno);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (const Descriptor written(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        written.isOpen())
        ::fsync(written.number());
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
