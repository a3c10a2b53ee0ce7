#include "platform/Mounts.h"

#include "support/Account.h"

#include <QDir>

#include <gtest/gtest.h>

namespace ombrivel {
namespace {

// Lines as the system writes them, with %1 for the test's own folder.
const QByteArray root = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro";
const QByteArray sshfs = "40 22 0:44 / %1/remote rw,nosuid,nodev,relatime shared:5 - fuse.sshfs "
                         "shop@server:/srv/ombrivel rw,user_id=0,group_id=0";
const QByteArray innerDisk = "41 40 8:17 / %1/remote/inner rw,relatime shared:6 - ext4 /dev/sdb1 rw";
const QByteArray innerSshfs =
    "42 22 0:45 / %1/remote/inner rw,relatime shared:7 - fuse.sshfs shop@server:/x rw,user_id=0";
const QByteArray remoteDisk = "43 22 8:33 / %1/remote rw,relatime shared:8 - ext4 /dev/sdc1 rw";
const QByteArray nfs4 =
    "44 22 0:46 / %1/remote rw,relatime shared:9 - nfs4 server:/srv rw,vers=4.2,rsize=1048576,"
    "wsize=1048576,namlen=255,hard,proto=tcp,timeo=600,retrans=2,sec=sys,local_lock=none,"
    "addr=10.0.0.2";

QByteArray remoteOf(const char *type, const char *options)
{
    return QByteArray("45 22 0:47 / %1/remote rw,relatime shared:10 - ") + type + " //server/shop " + options;
}

// Every type and option that the data file cannot be shared on, and the sound ones beside them. The first
// folder of a case lies under %1/remote, as do its links.
struct Case
{
    const char *name;
    QList<QByteArray> lines;
    const char *folder;
    SharingFault fault;
    const char *kind;
};

const QList<Case> cases = {
    {"local disk", {root}, "local", SharingFault::None, ""},
    {"sshfs", {root, sshfs}, "remote", SharingFault::LocksNotShared, "an sshfs mount"},
    {"a folder that does not exist yet on sshfs",
     {root, sshfs},
     "remote/sub/new/folder",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"a link to a folder on sshfs", {root, sshfs}, "link", SharingFault::LocksNotShared, "an sshfs mount"},
    {"a folder under a link into sshfs",
     {root, sshfs},
     "local/into/sub/new",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"a folder beside the mount whose name begins the same",
     {root, sshfs},
     "remote2",
     SharingFault::None,
     ""},
    {"a disk mounted inside sshfs", {root, sshfs, innerDisk}, "remote/inner", SharingFault::None, ""},
    {"sshfs mounted inside a disk",
     {root, remoteDisk, innerSshfs},
     "remote/inner/x",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"the disk around sshfs", {root, remoteDisk, innerSshfs}, "remote/sub", SharingFault::None, ""},
    {"sshfs covered by a later mount on its parent",
     {root, innerSshfs, nfs4},
     "remote/inner",
     SharingFault::None,
     ""},
    {"sshfs at a point with a blank",
     {root, "46 22 0:48 / %1/with\\040blank rw - fuse.sshfs shop@server:/x rw"},
     "with blank",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"rclone",
     {root, remoteOf("fuse.rclone", "rw,user_id=0")},
     "remote",
     SharingFault::LocksNotShared,
     "an rclone mount"},
    {"s3fs", {root, remoteOf("fuse.s3fs", "rw")}, "remote", SharingFault::LocksNotShared, "an s3fs mount"},
    {"gcsfuse",
     {root, remoteOf("fuse.gcsfuse", "rw")},
     "remote",
     SharingFault::LocksNotShared,
     "a gcsfuse mount"},
    {"smbnetfs",
     {root, remoteOf("fuse.smbnetfs", "rw")},
     "remote",
     SharingFault::LocksNotShared,
     "an smbnetfs mount"},
    {"curlftpfs",
     {root, remoteOf("fuse.curlftpfs", "rw")},
     "remote",
     SharingFault::LocksNotShared,
     "a curlftpfs mount"},
    {"a FUSE file system of this computer",
     {root, remoteOf("fuse.bindfs", "rw")},
     "remote",
     SharingFault::None,
     ""},
    {"NFS version 4.2", {root, nfs4}, "remote", SharingFault::None, ""},
    {"NFS version 3 with its lock service",
     {root, remoteOf("nfs", "rw,vers=3,hard,proto=tcp,mountproto=udp,local_lock=none,addr=10.0.0.2")},
     "remote",
     SharingFault::None,
     ""},
    {"NFS version 3 with nolock",
     {root, remoteOf("nfs", "rw,vers=3,hard,nolock,proto=tcp,local_lock=all,addr=10.0.0.2")},
     "remote",
     SharingFault::LocksNotShared,
     "an NFS mount with the option nolock"},
    {"NFS with local_lock=all",
     {root, remoteOf("nfs", "rw,vers=3,local_lock=all")},
     "remote",
     SharingFault::LocksNotShared,
     "an NFS mount with the option local_lock=all"},
    {"NFS with local_lock=posix",
     {root, remoteOf("nfs", "rw,vers=3,local_lock=posix")},
     "remote",
     SharingFault::LocksNotShared,
     "an NFS mount with the option local_lock=posix"},
    {"NFS version 4 with local_lock=posix",
     {root, remoteOf("nfs4", "rw,vers=4.1,local_lock=posix")},
     "remote",
     SharingFault::LocksNotShared,
     "an NFS mount with the option local_lock=posix"},
    {"NFS with local_lock=flock, which keeps the engine's locks shared",
     {root, remoteOf("nfs", "rw,vers=3,local_lock=flock")},
     "remote",
     SharingFault::None,
     ""},
    {"SMB/CIFS with its default byte-range locks",
     {root, remoteOf("cifs", "rw,vers=3.1.1,cache=strict,username=shop,uid=0,noforceuid,nounix,serverino")},
     "remote",
     SharingFault::LockUpgradeRefused,
     "an SMB/CIFS share"},
    {"SMB3",
     {root, remoteOf("smb3", "rw,vers=3.0")},
     "remote",
     SharingFault::LockUpgradeRefused,
     "an SMB/CIFS share"},
    {"SMB/CIFS with nobrl",
     {root, remoteOf("cifs", "rw,vers=3.1.1,nobrl,serverino")},
     "remote",
     SharingFault::LocksNotShared,
     "an SMB/CIFS mount with the option nobrl"},
    {"SMB3 with nobrl",
     {root, remoteOf("smb3", "rw,nobrl")},
     "remote",
     SharingFault::LocksNotShared,
     "an SMB/CIFS mount with the option nobrl"},
    {"a line it cannot read",
     {root, "47 22 0:49 / %1/remote rw fuse.sshfs"},
     "remote",
     SharingFault::None,
     ""},
};

TEST(MountsTest, AFolderIsJudgedByTheMountThatHoldsItThroughLinksAndNestedMounts)
{
    const Account account;
    const QDir home(account.path());
    for (const char *folder : {"local", "remote/sub", "remote/inner", "remote2", "with blank"})
        ASSERT_TRUE(home.mkpath(folder));
    QFile::link(home.filePath("remote/sub"), home.filePath("link"));
    QFile::link("../remote", home.filePath("local/into"));
    const QByteArray real =
        QFile::encodeName(QFileInfo(account.path()).canonicalFilePath()).replace(' ', "\\040");

    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        QByteArray table;
        for (const QByteArray &line : test.lines)
            table += QByteArray(line).replace("%1", real) + '\n';
        const MountVerdict verdict = judgeMount(mountOfFolder(home.filePath(test.folder), table));
        EXPECT_EQ(verdict.fault, test.fault);
        EXPECT_EQ(verdict.kind, test.kind);
    }
}

TEST(MountsTest, TheTableIsReadWithItsEscapesAndBothListsOfOptions)
{
    const QList<Mount> mounts = parseMountTable(
        "40 22 0:44 / /srv/a\\134b\\011c rw,nosuid - fuse.sshfs shop@server:/x\\040y rw,user_id=0\n\n"
        "broken line\n");
    ASSERT_EQ(mounts.size(), 1);
    EXPECT_EQ(mounts[0].point, "/srv/a\\b\tc");
    EXPECT_EQ(mounts[0].type, "fuse.sshfs");
    EXPECT_EQ(mounts[0].source, "shop@server:/x y");
    EXPECT_EQ(mounts[0].options, QByteArrayList({"rw", "nosuid", "rw", "user_id=0"}));
    EXPECT_EQ(mountOfFolder("/", "").point, "");
    EXPECT_FALSE(readMountTable().isEmpty());
}

} // namespace
} // namespace ombrivel
