#include "platform/Mounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

#include <algorithm>
#include <optional>
#include <span>

namespace ombrivel {

namespace {

/// A mount that several computers cannot share one data file on: one of the `types`, apart by blanks, with
/// `option` among its options unless that is empty. The first row that fits decides.
struct UnsafeMount
{
    const char *types;
    const char *option;
    SharingFault fault;
    const char *kind;
};

// Four mounts of one folder, as four computers would have them, each tried with a lock test across the
// mounts, two engine shells and four programs of mixed commands:
//  - NFS version 4, and version 3 with its lock service, passed every lock on and lost nothing in 2,400
//    commands.
//  - sshfs passed no lock on: entries reported stored were lost, and the file was damaged in every run.
//  - NFS version 3 with nolock (which is local_lock=all) and SMB/CIFS with nobrl passed no lock on either:
//    entries were lost and the file was left unreadable. local_lock=posix keeps the engine's locks on one
//    computer as well.
//  - SMB/CIFS with its default byte-range locks refused the lock upgrade of every commit, so that even a
//    program alone on the share could not start.
//  - 9p passed no lock on, and a write that it reported committed was lost.
// Other network clients built on FUSE, GNOME's and KDE's network folders among them, keep their locks on the
// computer that takes them, as sshfs does.
const UnsafeMount unsafeMounts[] = {
    {"fuse.sshfs", "", SharingFault::LocksNotShared, "an sshfs mount"},
    {"fuse.gvfsd-fuse", "", SharingFault::LocksNotShared, "a GNOME network folder (gvfs)"},
    {"fuse.kio-fuse", "", SharingFault::LocksNotShared, "a KDE network folder (kio-fuse)"},
    {"fuse.rclone", "", SharingFault::LocksNotShared, "an rclone mount"},
    {"fuse.s3fs", "", SharingFault::LocksNotShared, "an s3fs mount"},
    {"fuse.gcsfuse", "", SharingFault::LocksNotShared, "a gcsfuse mount"},
    {"fuse.smbnetfs", "", SharingFault::LocksNotShared, "an smbnetfs mount"},
    {"fuse.curlftpfs", "", SharingFault::LocksNotShared, "a curlftpfs mount"},
    {"9p", "", SharingFault::LocksNotShared, "a 9p share"},
    {"virtiofs", "", SharingFault::NotKnownSound, "a virtiofs share"},
    {"nfs nfs4", "nolock", SharingFault::LocksNotShared, "an NFS mount with the option nolock"},
    {"nfs nfs4", "local_lock=all", SharingFault::LocksNotShared,
     "an NFS mount with the option local_lock=all"},
    {"nfs nfs4", "local_lock=posix", SharingFault::LocksNotShared,
     "an NFS mount with the option local_lock=posix"},
    {"cifs smb3", "nobrl", SharingFault::LocksNotShared, "an SMB/CIFS mount with the option nobrl"},
    {"cifs smb3 smbfs", "", SharingFault::LockUpgradeRefused, "an SMB/CIFS share"},
};

/// A file system of this computer's own: a disk, memory, or one that shows folders of this computer again in
/// another way. `magic` is what `statfs` says for it, 0 for FUSE, which says the same for all.
struct Kind
{
    const char *type;
    unsigned magic;
};

const Kind localKinds[] = {
    {"ext4", 0xEF53},
    {"ext3", 0xEF53},
    {"ext2", 0xEF53},
    {"xfs", 0x58465342},
    {"btrfs", 0x9123683E},
    {"f2fs", 0xF2F52010},
    {"zfs", 0x2FC12FC1},
    {"bcachefs", 0xCA451A4E},
    {"jfs", 0x3153464A},
    {"reiserfs", 0x52654973},
    {"nilfs2", 0x3434},
    {"tmpfs", 0x01021994},
    {"ramfs", 0x858458F6},
    {"overlay", 0x794C7630},
    {"ecryptfs", 0xF15F},
    {"vfat", 0x4D44},
    {"msdos", 0x4D44},
    {"exfat", 0x2011BAB0},
    {"ntfs3", 0x7366746E},
    {"ntfs", 0x5346544E},
    {"hfsplus", 0x482B},
    {"iso9660", 0x9660},
    {"udf", 0x15013346},
    {"squashfs", 0x73717368},
    {"erofs", 0xE0F5E1E2},
    // FUSE file systems of a disk: NTFS and exFAT drivers, whose source is the disk's device.
    {"fuseblk", 0},
    // FUSE file systems that show folders of this computer again. Like eCryptfs and the layers of an overlay,
    // each is only as sound as those folders, and is believed only where it names them (`shownFolders`).
    // bindfs built on the older FUSE library names no subtype.
    {"fuse.bindfs", 0},
    {"fuse.mergerfs", 0},
    {"fuse.encfs", 0},
    {"fuse.gocryptfs", 0},
    {"fuse", 0},
};

/// What `statfs` tells apart beyond the local kinds, in the mount table's words.
const Kind otherKinds[] = {
    {"nfs", 0x6969},   {"cifs", 0xFF534D42}, {"smb3", 0xFE534D42},
    {"smbfs", 0x517B}, {"9p", 0x01021997},   {"fuse", 0x65735546},
};

/// Folders shown again are followed this deep at most, in case the table leads in a circle.
constexpr int deepestShownFolder = 8;

/// The table writes a blank, a tab, a line break and a backslash as three octal digits after a backslash.
QByteArray unescaped(const QByteArray &field)
{
    QByteArray plain;
    plain.reserve(field.size());
    for (qsizetype index = 0; index < field.size(); ++index) {
        const QByteArray digits = field.mid(index + 1, 3);
        bool octal = field[index] == '\\' && digits.size() == 3;
        const int code = octal ? digits.toInt(&octal, 8) : 0;
        if (octal && code < 256) {
            plain += char(code);
            index += 3;
        } else {
            plain += field[index];
        }
    }
    return plain;
}

/// The nearest folder of `folder`, itself included, that exists.
QString nearestExisting(const QString &folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo::exists(existing) && existing != "/")
        existing = QFileInfo(existing).path();
    return existing;
}

/// The real path of a folder that may not exist yet: its nearest existing parent's, with the rest added.
QString realPath(const QString &folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QString existing = nearestExisting(path);
    const QString real = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((real.isEmpty() ? existing : real) + path.mid(existing.size()));
}

bool contains(const QString &point, const QString &path)
{
    return point == "/" || path == point || path.startsWith(point + '/');
}

QString unknownKind(const QByteArray &type)
{
    if (type == "fuse")
        return "a FUSE mount that does not name its kind";
    if (type.startsWith("fuse."))
        return "a FUSE mount of the type " + QString::fromUtf8(type);
    if (type.isEmpty())
        return "a file system whose kind cannot be told";
    return "a mount of the type " + QString::fromUtf8(type);
}

/// The folders that a mount of a FUSE file system which shows folders of this computer names as its source,
/// apart by colons where it merges several.
QStringList namedFolders(const Mount &mount)
{
    if (mount.type == "fuse.mergerfs")
        return QFile::decodeName(mount.source).split(':');
    return {QFile::decodeName(mount.source)};
}

/// The layers of an overlay, as its options name them: `lowerdir` lists them apart by colons, with "\:" for
/// a colon of a name and "::" before the layers that hold only data; `lowerdir+` and `datadir+` name one
/// each.
QStringList overlayLayers(const Mount &mount)
{
    QStringList layers;
    for (const QByteArray &option : mount.options) {
        const qsizetype equals = option.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = option.left(equals);
        const QString value = QFile::decodeName(option.mid(equals + 1));
        if (name == "upperdir" || name == "workdir" || name == "lowerdir+" || name == "datadir+") {
            layers += value;
        } else if (name == "lowerdir") {
            QString layer;
            for (qsizetype at = 0; at < value.size(); ++at) {
                if (value[at] == '\\' && at + 1 < value.size()) {
                    layer += value[++at];
                } else if (value[at] == ':') {
                    layers += layer;
                    layer.clear();
                } else {
                    layer += value[at];
                }
            }
            layers += layer;
        }
    }
    layers.removeAll(QString());
    return layers;
}

bool isFolderNamedWhole(const QString &folder)
{
    return folder.startsWith('/') && QFileInfo(folder).isDir();
}

/// The folders of this computer that the mount shows `path` from, the folder that it holds: none for a disk,
/// and nothing when they cannot be told. A FUSE file system may call itself any kind and name any source,
/// so a kind is believed only where its source is what that kind names: a folder that exists, or the device
/// of a disk. The kernel's own kinds name their folders as they were given, which may be relative to where
/// they were mounted from.
std::optional<QStringList> shownFolders(const Mount &mount, const QString &path)
{
    const QByteArray &type = mount.type;
    if (type == "fuseblk")
        return mount.source.startsWith("/dev/") ? std::optional(QStringList()) : std::nullopt;
    QStringList folders;
    if (type == "overlay") {
        // Its layers are not crossed into the mounts beneath them.
        folders = overlayLayers(mount);
    } else if (type == "ecryptfs" || type == "fuse.encfs" || type == "fuse.gocryptfs") {
        // The names beneath are not those shown, so only the folder itself can be judged.
        folders = namedFolders(mount);
    } else if (type == "fuse" || type == "fuse.bindfs" || type == "fuse.mergerfs") {
        // These show the folders beneath as they are, with the mounts inside them: the folder of the path
        // there is what holds it.
        if (!contains(mount.point, path))
            return std::nullopt;
        const QString inside = (mount.root == "/" ? QString() : mount.root)
                               + (mount.point == "/" ? path : path.mid(mount.point.size()));
        for (const QString &folder : namedFolders(mount)) {
            if (!isFolderNamedWhole(folder))
                return std::nullopt;
            folders += QDir::cleanPath(folder + inside);
        }
        return folders;
    } else {
        return QStringList();
    }
    if (folders.isEmpty() || !std::ranges::all_of(folders, isFolderNamedWhole))
        return std::nullopt;
    return folders;
}

MountVerdict judgeFolderIn(const QString &folder, const QByteArray &table, const FolderDevice &device,
                           int depth);

MountVerdict judgeMount(const Mount &mount, const QString &path, const QByteArray &table,
                        const FolderDevice &device, int depth)
{
    const QByteArray &type = mount.type;
    for (const UnsafeMount &unsafe : unsafeMounts) {
        if (QByteArray(unsafe.types).split(' ').contains(type)
            && (*unsafe.option == '\0' || mount.options.contains(unsafe.option)))
            return {unsafe.fault, unsafe.kind};
    }
    const MountVerdict unknown = {SharingFault::NotKnownSound, unknownKind(type)};
    if (std::ranges::none_of(localKinds, [&](const Kind &kind) { return type == kind.type; })) {
        // NFS keeps the engine's locks on every computer unless its options say otherwise; it says
        // local_lock=none (or flock, which leaves the engine's locks shared) whenever it shows its options.
        const bool nfs = type == "nfs" || type == "nfs4";
        if (nfs && (mount.options.contains("local_lock=none") || mount.options.contains("local_lock=flock")))
            return {};
        return nfs ? MountVerdict{SharingFault::NotKnownSound, "an NFS mount that does not show how it locks"}
                   : unknown;
    }
    const std::optional<QStringList> shown = shownFolders(mount, path);
    if (!shown)
        return unknown;
    for (const QString &folder : *shown) {
        if (depth >= deepestShownFolder)
            return unknown;
        const MountVerdict beneath = judgeFolderIn(folder, table, device, depth + 1);
        if (beneath.fault != SharingFault::None)
            return beneath;
        // The file system that shows the folder keeps the locks itself, and the share beneath never sees
        // them.
        if (!beneath.local)
            return {SharingFault::NotKnownSound,
                    "a mount of the type " + QString::fromUtf8(type) + " that shows a network folder"};
    }
    return {SharingFault::None, {}, true};
}

MountVerdict judgeFolderIn(const QString &folder, const QByteArray &table, const FolderDevice &device,
                           int depth)
{
    Mount mount = mountOfFolder(folder, table, device);
    if (mount.point.isEmpty())
        mount.type = fileSystemOf(folder);
    return judgeMount(mount, realPath(folder), table, device, depth);
}

} // namespace

QByteArray readMountTable()
{
    QFile table("/proc/self/mountinfo");
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}

QList<Mount> parseMountTable(const QByteArray &table)
{
    // ID PARENT MAJOR:MINOR ROOT POINT OPTIONS [TAGS...] - TYPE SOURCE FILE-SYSTEM-OPTIONS
    QList<Mount> mounts;
    for (const QByteArray &line : table.split('\n')) {
        const QByteArrayList fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-", 6);
        if (fields.size() < 6 || separator < 0 || separator + 2 >= fields.size())
            continue;
        Mount mount;
        mount.point = QFile::decodeName(unescaped(fields[4]));
        mount.device = fields[2];
        mount.root = QFile::decodeName(unescaped(fields[3]));
        mount.type = unescaped(fields[separator + 1]);
        mount.source = unescaped(fields[separator + 2]);
        mount.options = fields[5].split(',');
        // A comma inside an option's value is written escaped, as the layers of an overlay may hold one.
        if (separator + 3 < fields.size()) {
            for (const QByteArray &option : fields[separator + 3].split(','))
                mount.options += unescaped(option);
        }
        mounts += mount;
    }
    return mounts;
}

QByteArray deviceOfFolder(const QString &folder)
{
    struct stat seen = {};
    if (::stat(QFile::encodeName(realPath(nearestExisting(folder))).constData(), &seen) != 0)
        return {};
    return QByteArray::number(major(seen.st_dev)) + ':' + QByteArray::number(minor(seen.st_dev));
}

Mount mountOfFolder(const QString &folder, const QByteArray &table, const FolderDevice &device)
{
    const QString path = realPath(folder);
    const QByteArray holding = device(path);
    std::optional<Mount> holder;
    for (const Mount &mount : parseMountTable(table)) {
        if (holding.isEmpty() || mount.device != holding)
            continue;
        const bool holds = contains(mount.point, path);
        if (!holder
            || (holds && (!contains(holder->point, path) || mount.point.size() >= holder->point.size())))
            holder = mount;
    }
    return holder.value_or(Mount());
}

QByteArray fileSystemOf(const QString &folder)
{
    struct statfs seen = {};
    if (::statfs(QFile::encodeName(nearestExisting(folder)).constData(), &seen) != 0)
        return {};
    const auto magic = unsigned(seen.f_type);
    for (const std::span<const Kind> kinds :
         {std::span<const Kind>(localKinds), std::span<const Kind>(otherKinds)}) {
        for (const Kind &kind : kinds) {
            if (kind.magic == magic)
                return kind.type;
        }
    }
    return {};
}

MountVerdict judgeFolder(const QString &folder, const QByteArray &table, const FolderDevice &device)
{
    return judgeFolderIn(folder, table, device, 0);
}

MountVerdict judgeFolder(const QString &folder)
{
    return judgeFolder(folder, readMountTable());
}

} // namespace ombrivel
