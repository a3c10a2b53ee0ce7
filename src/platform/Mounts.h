#pragma once

#include <QByteArrayList>
#include <QString>

#include <functional>

namespace ombrivel {

/// One line of the system's mount table.
struct Mount
{
    QString point;     ///< Where it is mounted, without escapes.
    QByteArray device; ///< The device of its file system, "major:minor".
    QString root;      ///< The folder of its file system that it shows: "/" unless it was bound from another.
    QByteArray type;
    QByteArray source;
    QByteArrayList options; ///< The mount's own and its file system's, together.
};

/// Why several computers cannot share a data file on a mount.
enum class SharingFault {
    None,
    LocksNotShared,     ///< One computer's locks are not seen by the others, and writes are lost.
    LockUpgradeRefused, ///< The file's locks are enforced in a way that refuses every commit.
    NotKnownSound,      ///< Not a kind known to keep the locks of every computer that uses it.
};

struct MountVerdict
{
    SharingFault fault = SharingFault::None;
    QString kind;       ///< The mount as a user knows it, such as "an sshfs mount"; "" when it is sound.
    bool local = false; ///< On a disk of this computer, rather than a share that others reach.
};

/// The mount table of this process, as the system gives it; "" where it has none.
QByteArray readMountTable();

/// The lines of a table in the form of /proc/self/mountinfo. Lines it cannot read are left out.
QList<Mount> parseMountTable(const QByteArray &table);

/// The device of the file system that holds a folder, or its nearest existing parent, as the system reports
/// it for the files there, "major:minor" as the mount table writes it; "" when it cannot be told.
using FolderDevice = std::function<QByteArray(const QString &folder)>;
QByteArray deviceOfFolder(const QString &folder);

/// The mount that holds `folder`, which may be missing and may lead through links: one of the table's mounts
/// of the file system that `device` names for it, whatever the order of the table, which a mount moved to
/// another place does not follow. Of several mounts of that file system, as a folder bound to another place
/// makes, the deepest whose point contains the folder's real path. Empty `point` when none is of that device.
Mount mountOfFolder(const QString &folder, const QByteArray &table,
                    const FolderDevice &device = deviceOfFolder);

/// The type of the file system that holds `folder` (its nearest existing parent), as `statfs` tells it, in
/// the mount table's words: "fuse" for every FUSE file system, which it cannot tell apart, and "" for a kind
/// it does not know.
QByteArray fileSystemOf(const QString &folder);

/// Whether a data file in `folder` can be shared between computers, by the mount that holds it in `table`.
/// Only the kinds known to be disks of this computer, and NFS that shows its locks shared, are sound. A file
/// system that shows other folders (the layers of an overlay, the folder that an encrypting or merging FUSE
/// file system or bindfs shows) is as sound as those folders, each judged the same way, and is not known to
/// be sound when its table line does not name them as such a file system does. Where the table holds no
/// mount of the folder, as when the system gives no table, the kind comes from `statfs`, which names neither
/// a FUSE file system nor NFS's options: these are then not known to be sound.
MountVerdict judgeFolder(const QString &folder, const QByteArray &table,
                         const FolderDevice &device = deviceOfFolder);

/// The verdict for the mount that holds `folder`, from this process's mount table.
MountVerdict judgeFolder(const QString &folder);

} // namespace ombrivel
