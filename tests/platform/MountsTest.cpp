#include "platform/Mounts.h"

#include "platform/Folders.h"
#include "support/Account.h"
#include "support/FuseMounts.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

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

QByteArray remoteOf(const char *type, const char *options, const char *source = "//server/shop")
{
    return QByteArray("45 22 0:47 / %1/remote rw,relatime shared:10 - ") + type + ' ' + source + ' '
           + options;
}

/// A FUSE file system at %1/shown that shows the folder `source` again.
QByteArray shownOf(const char *type, const char *source)
{
    return QByteArray("48 22 0:50 / %1/shown rw,nosuid,nodev,relatime shared:11 - ") + type + ' ' + source
           + " rw,user_id=0,group_id=0,default_permissions";
}

/// An overlay at %1/shown with the layers that `layers` names in its options.
QByteArray overlayOf(const char *layers)
{
    return QByteArray("49 22 0:51 / %1/shown rw,relatime - overlay overlay rw,") + layers + ",uuid=on";
}

/// The device that the system reports for a path under the mounts of a table that were mounted one after
/// another where they are now: that of the last one whose point contains the path, which covers the others.
/// `moved` names another for the folder itself, as when a mount has been moved since.
FolderDevice devicesOf(const QByteArray &table, const QString &folder = {}, const QByteArray &moved = {})
{
    const QList<Mount> mounts = parseMountTable(table);
    return [=](const QString &path) {
        if (!moved.isEmpty() && path == folder)
            return moved;
        QByteArray device;
        for (const Mount &mount : mounts) {
            if (mount.point == "/" || path == mount.point || path.startsWith(mount.point + '/'))
                device = mount.device;
        }
        return device;
    };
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
    /// The device of the folder where it is not that of the last mount that contains it.
    const char *device = "";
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
    {"GNOME's network folders",
     {root, remoteOf("fuse.gvfsd-fuse", "rw,user_id=1000,group_id=1000", "gvfsd-fuse")},
     "remote/sftp:host=server/srv",
     SharingFault::LocksNotShared,
     "a GNOME network folder (gvfs)"},
    {"KDE's network folders",
     {root, remoteOf("fuse.kio-fuse", "rw,user_id=1000,group_id=1000", "kio-fuse")},
     "remote/smb/server/shop",
     SharingFault::LocksNotShared,
     "a KDE network folder (kio-fuse)"},
    {"9p",
     {root, remoteOf("9p", "rw,access=client,trans=virtio", "shop")},
     "remote",
     SharingFault::LocksNotShared,
     "a 9p share"},
    {"virtiofs",
     {root, remoteOf("virtiofs", "rw", "shop")},
     "remote",
     SharingFault::NotKnownSound,
     "a virtiofs share"},
    {"sshfs under another subtype",
     {root, remoteOf("fuse.share", "rw,user_id=0,group_id=0", "shop@server:/srv/ombrivel")},
     "remote",
     SharingFault::NotKnownSound,
     "a FUSE mount of the type fuse.share"},
    {"FUSE that names no kind and shows no folder",
     {root, remoteOf("fuse", "rw,user_id=0,group_id=0", "shop@server:/srv/ombrivel")},
     "remote",
     SharingFault::NotKnownSound,
     "a FUSE mount that does not name its kind"},
    {"a kind it does not know",
     {root, remoteOf("ceph", "rw,name=shop")},
     "remote",
     SharingFault::NotKnownSound,
     "a mount of the type ceph"},
    {"bindfs, which names no kind, of a folder of this computer",
     {root, shownOf("fuse", "%1/local")},
     "shown",
     SharingFault::None,
     ""},
    {"bindfs of a folder of this computer",
     {root, shownOf("fuse.bindfs", "%1/local")},
     "shown",
     SharingFault::None,
     ""},
    {"mergerfs of two folders of this computer",
     {root, shownOf("fuse.mergerfs", "%1/local:%1/remote2")},
     "shown",
     SharingFault::None,
     ""},
    {"an NTFS disk through FUSE", {root, shownOf("fuseblk", "/dev/sdb1")}, "shown", SharingFault::None, ""},
    {"bindfs of sshfs",
     {root, sshfs, shownOf("fuse", "%1/remote/sub")},
     "shown",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"bindfs of NFS, which keeps the locks to itself",
     {root, nfs4, shownOf("fuse", "%1/remote")},
     "shown",
     SharingFault::NotKnownSound,
     "a mount of the type fuse that shows a network folder"},
    {"FUSE that shows itself",
     {root, shownOf("fuse.bindfs", "%1/shown/inner")},
     "shown",
     SharingFault::NotKnownSound,
     "a FUSE mount of the type fuse.bindfs"},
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
    {"NFS that shows no lock options",
     {root, remoteOf("nfs", "rw,vers=3,hard")},
     "remote",
     SharingFault::NotKnownSound,
     "an NFS mount that does not show how it locks"},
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
    {"sshfs under the subtype of bindfs",
     {root, remoteOf("fuse.bindfs", "rw,user_id=0,group_id=0", "shop@server:/srv/ombrivel")},
     "remote",
     SharingFault::NotKnownSound,
     "a FUSE mount of the type fuse.bindfs"},
    {"a FUSE disk driver whose source is no device",
     {root, remoteOf("fuseblk", "rw,user_id=0", "shop@server:/srv/ombrivel")},
     "remote",
     SharingFault::NotKnownSound,
     "a mount of the type fuseblk"},
    {"a disk kind is not judged by what it names as its source",
     {root, sshfs, shownOf("tmpfs", "%1/remote")},
     "shown",
     SharingFault::None,
     ""},
    {"bindfs of a folder with sshfs mounted inside it",
     {root, sshfs, shownOf("fuse.bindfs", "%1")},
     "shown/remote/sub",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"bindfs of a folder beside the sshfs inside it",
     {root, sshfs, shownOf("fuse.bindfs", "%1")},
     "shown/local",
     SharingFault::None,
     ""},
    {"a folder of bindfs bound to another place",
     {root, sshfs, shownOf("fuse.bindfs", "%1"), "50 22 0:50 /remote %1/bound rw - fuse.bindfs %1 rw"},
     "bound/sub",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"a folder of sshfs bound to another place",
     {root, sshfs, "50 22 0:44 /sub %1/bound rw - fuse.sshfs shop@server:/srv/ombrivel rw"},
     "bound",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"mergerfs with a folder on sshfs",
     {root, sshfs, shownOf("fuse.mergerfs", "%1/local:%1/remote/sub")},
     "shown",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"mergerfs that names its folders without what they have in common",
     {root, shownOf("fuse.mergerfs", "local:remote2")},
     "shown",
     SharingFault::NotKnownSound,
     "a FUSE mount of the type fuse.mergerfs"},
    {"encfs of a folder of this computer",
     {root, shownOf("fuse.encfs", "%1/local")},
     "shown",
     SharingFault::None,
     ""},
    {"encfs that does not name its folder",
     {root, shownOf("fuse.encfs", "encfs")},
     "shown",
     SharingFault::NotKnownSound,
     "a FUSE mount of the type fuse.encfs"},
    {"gocryptfs of a folder on sshfs",
     {root, sshfs, shownOf("fuse.gocryptfs", "%1/remote/sub")},
     "shown/new",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"gocryptfs of a folder on NFS",
     {root, nfs4, shownOf("fuse.gocryptfs", "%1/remote/sub")},
     "shown",
     SharingFault::NotKnownSound,
     "a mount of the type fuse.gocryptfs that shows a network folder"},
    {"eCryptfs of a folder on sshfs",
     {root, sshfs, "51 22 0:52 / %1/shown rw - ecryptfs %1/remote/sub rw,ecryptfs_cipher=aes"},
     "shown",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"an overlay of folders of this computer",
     {root, overlayOf("lowerdir=%1/local/lower,upperdir=%1/local/upper,workdir=%1/local/work")},
     "shown/new",
     SharingFault::None,
     ""},
    {"an overlay whose lower layer is on sshfs",
     {root, sshfs, overlayOf("lowerdir=%1/remote/sub,upperdir=%1/local/upper,workdir=%1/local/work")},
     "shown",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"an overlay with one of its lower layers on sshfs",
     {root, sshfs,
      overlayOf("lowerdir=%1/local/lower:%1/remote/sub,upperdir=%1/local/upper,workdir=%1/local/work")},
     "shown",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"an overlay with a data layer on sshfs, named one by one",
     {root, sshfs,
      overlayOf(
          "lowerdir+=%1/local/lower,datadir+=%1/remote/sub,upperdir=%1/local/upper,workdir=%1/local/work")},
     "shown",
     SharingFault::LocksNotShared,
     "an sshfs mount"},
    {"an overlay whose upper layer is on NFS",
     {root, nfs4, overlayOf("lowerdir=%1/local/lower,upperdir=%1/remote/sub,workdir=%1/remote/inner")},
     "shown",
     SharingFault::NotKnownSound,
     "a mount of the type overlay that shows a network folder"},
    {"an overlay of a layer whose name holds a colon",
     {root, overlayOf("lowerdir=%1/local/a\\134:b,upperdir=%1/local/upper,workdir=%1/local/work")},
     "shown",
     SharingFault::None,
     ""},
    {"an overlay whose layers were named from where it was mounted",
     {root, overlayOf("lowerdir=lower,upperdir=upper,workdir=work")},
     "shown",
     SharingFault::NotKnownSound,
     "a mount of the type overlay"},
    {"an overlay whose layers are gone",
     {root, overlayOf("lowerdir=%1/gone,upperdir=%1/local/upper,workdir=%1/local/work")},
     "shown",
     SharingFault::NotKnownSound,
     "a mount of the type overlay"},
    {"sshfs moved under a file system mounted after it",
     {root, "40 22 0:44 / %1/remote/sub/share rw - fuse.sshfs shop@server:/srv rw",
      "52 22 0:53 / %1/remote rw - tmpfs cover rw"},
     "remote/sub/share",
     SharingFault::LocksNotShared,
     "an sshfs mount",
     "0:44"},
    {"a folder whose device no mount has, as on a btrfs subvolume",
     {root, sshfs},
     "remote",
     SharingFault::None,
     "",
     "0:99"},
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
    for (const char *folder : {"local/lower", "local/upper", "local/work", "local/a:b", "remote/sub/share",
                               "remote/inner", "remote2", "with blank"})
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
        const QString folder = home.filePath(test.folder);
        const MountVerdict verdict =
            judgeFolder(folder, table, devicesOf(table, QFileInfo(folder).canonicalFilePath(), test.device));
        EXPECT_EQ(verdict.fault, test.fault);
        EXPECT_EQ(verdict.kind, test.kind);
    }
}

// The disks of this computer, and the file systems that show its folders again, are the only local ones; NFS
// with shared locks is sound, but a network folder.
TEST(MountsTest, TheKindsOfLocalDiskAreSoundAndLocal)
{
    const Account account;
    const QString real = QFileInfo(account.path()).canonicalFilePath();
    QDir().mkpath(account.path("shown"));
    const QByteArray shown = QFile::encodeName(real) + "/shown";
    const QByteArray disk = " /dev/sdb1 rw";
    const QByteArray folder = ' ' + shown + " rw";
    const QByteArray layers = " overlay rw,lowerdir=" + shown + ",upperdir=" + shown + ",workdir=" + shown;
    for (const auto &[type, source] :
         std::initializer_list<std::pair<const char *, QByteArray>>{{"ext2", disk},
                                                                    {"ext3", disk},
                                                                    {"ext4", disk},
                                                                    {"xfs", disk},
                                                                    {"btrfs", disk},
                                                                    {"tmpfs", disk},
                                                                    {"f2fs", disk},
                                                                    {"zfs", disk},
                                                                    {"vfat", disk},
                                                                    {"exfat", disk},
                                                                    {"ntfs3", disk},
                                                                    {"fuseblk", disk},
                                                                    {"overlay", layers},
                                                                    {"ecryptfs", folder},
                                                                    {"fuse.bindfs", folder},
                                                                    {"fuse.mergerfs", folder},
                                                                    {"fuse.encfs", folder},
                                                                    {"fuse.gocryptfs", folder}}) {
        SCOPED_TRACE(type);
        const QByteArray table =
            root + "\n45 22 0:47 / " + QFile::encodeName(real) + "/disk rw - " + type + source + '\n';
        const MountVerdict verdict = judgeFolder(account.path("disk/data"), table, devicesOf(table));
        EXPECT_EQ(verdict.fault, SharingFault::None);
        EXPECT_EQ(verdict.kind, "");
        EXPECT_TRUE(verdict.local);
    }
    const QByteArray table = root + '\n' + QByteArray(nfs4).replace("%1", QFile::encodeName(real));
    const MountVerdict nfs = judgeFolder(account.path("remote"), table, devicesOf(table));
    EXPECT_EQ(nfs.fault, SharingFault::None);
    EXPECT_FALSE(nfs.local);
    EXPECT_FALSE(isNetworkFolder(account.path()));
}

// Without a table, as in a sandbox without /proc, statfs tells a disk by its kind, but not one FUSE file
// system from another, nor NFS's options: these are not known to be sound.
TEST(MountsTest, WithoutAMountTableTheFileSystemTellsItsKind)
{
    const Account account;
    const MountVerdict disk = judgeFolder(account.path("not/made/yet"), "");
    EXPECT_EQ(disk.fault, SharingFault::None) << disk.kind.toStdString();
    EXPECT_TRUE(disk.local);
    EXPECT_NE(fileSystemOf(account.path()), "");

    const MountVerdict proc = judgeFolder("/proc/self", "");
    EXPECT_EQ(proc.fault, SharingFault::NotKnownSound);
    EXPECT_EQ(proc.kind, "a file system whose kind cannot be told");
}

/// Real FUSE mounts, as a computer has them.
class FuseMountTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString why = SshfsMount::whyUnavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        QDir().mkpath(served);
    }

    const Account account;
    const QString served = account.path("served");
    const QString point = account.path("mounted");
};

TEST_F(FuseMountTest, BindfsOfAFolderOfThisComputerIsSound)
{
    const BindfsMount mount(served, point);
    ASSERT_TRUE(mount.isMounted());
    for (const QString &folder : {point, point + "/not/made/yet"}) {
        const MountVerdict verdict = judgeFolder(folder);
        EXPECT_EQ(verdict.fault, SharingFault::None) << verdict.kind.toStdString();
        EXPECT_TRUE(verdict.local);
    }
    EXPECT_EQ(fileSystemOf(point), "fuse");
    EXPECT_EQ(judgeFolder(point, "").kind, "a FUSE mount that does not name its kind");
}

TEST_F(FuseMountTest, SshfsUnderAnotherSubtypeIsNotKnownToBeSound)
{
    // bindfs is a kind of this computer, but sshfs names no folder of it.
    for (const char *subtype : {"share", "bindfs"}) {
        SCOPED_TRACE(subtype);
        const SshfsMount mount(served, point, {QString("subtype=") + subtype});
        ASSERT_TRUE(mount.isMounted());
        const MountVerdict verdict = judgeFolder(point + "/new");
        EXPECT_EQ(verdict.fault, SharingFault::NotKnownSound);
        EXPECT_EQ(verdict.kind, QString("a FUSE mount of the type fuse.") + subtype);
        EXPECT_TRUE(isNetworkFolder(point));
        EXPECT_EQ(judgeFolder(point, "").fault, SharingFault::NotKnownSound);
    }
}

/// A mount that the kernel makes itself, for as long as this lives.
class KernelMount
{
public:
    KernelMount(const char *type, const QString &point, const QByteArray &options)
        : m_point(QFile::encodeName(point))
    {
        QDir().mkpath(point);
        if (::mount(type, m_point.constData(), type, 0, options.constData()) != 0)
            m_failure = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~KernelMount()
    {
        if (m_failure.isEmpty())
            ::umount2(m_point.constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(KernelMount)

    /// Why it could not be mounted; "" once it is.
    const QString &failure() const { return m_failure; }

private:
    QByteArray m_point;
    QString m_failure;
};

// Each of these shows a folder on sshfs, which keeps its locks on this computer.
TEST_F(FuseMountTest, FileSystemsThatShowAFolderOnSshfsAreJudgedBySshfs)
{
    QDir(served).mkpath("sub");
    const SshfsMount share(served, point);
    ASSERT_TRUE(share.isMounted());
    const QString sub = point + "/sub";
    const QString shown = account.path("shown");
    const QString local = account.path("local");
    QDir().mkpath(local);
    writeFile(account.path("password"), "a password\n");
    const QStringList encrypted = {"-q", "-passfile", account.path("password")};
    ASSERT_EQ(QProcess::execute("gocryptfs", QStringList{"-init"} + encrypted + QStringList{sub}), 0);
    QDir().mkpath(point + "/raw");

    struct Stacked
    {
        const char *program;
        QStringList arguments;
        SharingFault fault;
        QString kind;
        QByteArray input = {};
    };
    const QList<Stacked> stacked = {
        {"bindfs", {sub, shown}, SharingFault::LocksNotShared, "an sshfs mount"},
        {"mergerfs", {sub, shown}, SharingFault::LocksNotShared, "an sshfs mount"},
        // It names its folders without the part that they have in common.
        {"mergerfs",
         {local + ':' + sub, shown},
         SharingFault::NotKnownSound,
         "a FUSE mount of the type fuse.mergerfs"},
        {"gocryptfs", encrypted + QStringList{sub, shown}, SharingFault::LocksNotShared, "an sshfs mount"},
        // It names no folder at all.
        {"encfs",
         {"--standard", "-S", point + "/raw", shown},
         SharingFault::NotKnownSound,
         "a FUSE mount of the type fuse.encfs",
         "a password\n"},
    };
    for (const Stacked &test : stacked) {
        SCOPED_TRACE(test.program + (' ' + test.arguments.join(' ')).toStdString());
        const ProgramMount mount(test.program, test.arguments, shown, test.input);
        ASSERT_TRUE(mount.isMounted());
        for (const QString &folder : {shown, shown + "/not/made/yet"}) {
            const MountVerdict verdict = judgeFolder(folder);
            EXPECT_EQ(verdict.fault, test.fault);
            EXPECT_EQ(verdict.kind, test.kind);
        }
    }
}

TEST_F(FuseMountTest, AnOverlayIsJudgedByEachOfItsLayers)
{
    const SshfsMount share(served, point);
    ASSERT_TRUE(share.isMounted());
    for (const char *folder : {"local/lower", "local/upper", "local/work"})
        QDir().mkpath(account.path(folder));
    QDir().mkpath(point + "/lower");
    const QString shown = account.path("shown");
    const QByteArray upper = ",upperdir=" + QFile::encodeName(account.path("local/upper"))
                             + ",workdir=" + QFile::encodeName(account.path("local/work"));
    {
        const KernelMount overlay("overlay", shown,
                                  "lowerdir=" + QFile::encodeName(account.path("local/lower")) + upper);
        if (!overlay.failure().isEmpty())
            GTEST_SKIP() << "The kernel refuses an overlay here: " << overlay.failure().toStdString();
        const MountVerdict verdict = judgeFolder(shown + "/new");
        EXPECT_EQ(verdict.fault, SharingFault::None) << verdict.kind.toStdString();
        EXPECT_TRUE(verdict.local);
    }
    const KernelMount overlay("overlay", shown, "lowerdir=" + QFile::encodeName(point + "/lower") + upper);
    if (!overlay.failure().isEmpty())
        GTEST_SKIP() << "The kernel refuses an overlay on sshfs here: " << overlay.failure().toStdString();
    const MountVerdict verdict = judgeFolder(shown);
    EXPECT_EQ(verdict.fault, SharingFault::LocksNotShared);
    EXPECT_EQ(verdict.kind, "an sshfs mount");
    EXPECT_TRUE(isNetworkFolder(shown));
}

TEST_F(FuseMountTest, SshfsMovedUnderALaterMountIsStillSshfs)
{
    const SshfsMount share(served, point);
    ASSERT_TRUE(share.isMounted());
    const QString cover = account.path("cover");
    const KernelMount later("tmpfs", cover, "size=1m");
    if (!later.failure().isEmpty())
        GTEST_SKIP() << "The kernel refuses a tmpfs here: " << later.failure().toStdString();
    const QByteArray moved = QFile::encodeName(cover + "/share");
    QDir().mkpath(cover + "/share");
    if (::mount(QFile::encodeName(point).constData(), moved.constData(), nullptr, MS_MOVE, nullptr) != 0)
        GTEST_SKIP() << "The kernel refuses to move the mount here: " << std::strerror(errno);
    const auto moveBack = qScopeGuard([&] {
        EXPECT_EQ(::mount(moved.constData(), QFile::encodeName(point).constData(), nullptr, MS_MOVE, nullptr),
                  0);
    });

    for (const QString &folder : {cover + "/share", cover + "/share/not/made/yet"}) {
        const MountVerdict verdict = judgeFolder(folder);
        EXPECT_EQ(verdict.fault, SharingFault::LocksNotShared);
        EXPECT_EQ(verdict.kind, "an sshfs mount");
    }
    EXPECT_EQ(judgeFolder(cover).fault, SharingFault::None);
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
