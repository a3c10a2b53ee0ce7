#include "platform/Mounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ombrivel {

namespace {

/// A mount that several computers cannot share one data file on: one of the `types`, apart by blanks, with
/// `option` among its options unless that is empty. The first row that fits decides; every other mount counts
/// as sound.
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
// Other network clients built on FUSE keep their locks on the computer that takes them, as sshfs does.
const UnsafeMount unsafeMounts[] = {
    {"fuse.sshfs", "", SharingFault::LocksNotShared, "an sshfs mount"},
    {"fuse.rclone", "", SharingFault::LocksNotShared, "an rclone mount"},
    {"fuse.s3fs", "", SharingFault::LocksNotShared, "an s3fs mount"},
    {"fuse.gcsfuse", "", SharingFault::LocksNotShared, "a gcsfuse mount"},
    {"fuse.smbnetfs", "", SharingFault::LocksNotShared, "an smbnetfs mount"},
    {"fuse.curlftpfs", "", SharingFault::LocksNotShared, "a curlftpfs mount"},
    {"nfs nfs4", "nolock", SharingFault::LocksNotShared, "an NFS mount with the option nolock"},
    {"nfs nfs4", "local_lock=all", SharingFault::LocksNotShared,
     "an NFS mount with the option local_lock=all"},
    {"nfs nfs4", "local_lock=posix", SharingFault::LocksNotShared,
     "an NFS mount with the option local_lock=posix"},
    {"cifs smb3", "nobrl", SharingFault::LocksNotShared, "an SMB/CIFS mount with the option nobrl"},
    {"cifs smb3 smbfs", "", SharingFault::LockUpgradeRefused, "an SMB/CIFS share"},
};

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

/// The real path of a folder that may not exist yet: its nearest existing parent's, with the rest added.
QString realPath(const QString &folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList missing;
    while (!QFileInfo::exists(existing) && existing != "/") {
        missing.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((real.isEmpty() ? existing : real) + '/' + missing.join('/'));
}

bool contains(const QString &point, const QString &path)
{
    return point == "/" || path == point || path.startsWith(point + '/');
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
        mount.type = unescaped(fields[separator + 1]);
        mount.source = unescaped(fields[separator + 2]);
        mount.options = fields[5].split(',');
        if (separator + 3 < fields.size())
            mount.options += unescaped(fields[separator + 3]).split(',');
        mounts += mount;
    }
    return mounts;
}

Mount mountOfFolder(const QString &folder, const QByteArray &table)
{
    const QString path = realPath(folder);
    const QList<Mount> mounts = parseMountTable(table);
    const auto holder = std::find_if(mounts.rbegin(), mounts.rend(),
                                     [&](const Mount &mount) { return contains(mount.point, path); });
    return holder == mounts.rend() ? Mount() : *holder;
}

MountVerdict judgeMount(const Mount &mount)
{
    for (const UnsafeMount &unsafe : unsafeMounts) {
        if (QByteArray(unsafe.types).split(' ').contains(mount.type)
            && (*unsafe.option == '\0' || mount.options.contains(unsafe.option)))
            return {unsafe.fault, unsafe.kind};
    }
    return {};
}

MountVerdict judgeFolder(const QString &folder)
{
    return judgeMount(mountOfFolder(folder, readMountTable()));
}

} // namespace ombrivel
