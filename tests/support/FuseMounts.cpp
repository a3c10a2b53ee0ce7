#include "support/FuseMounts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace ombrivel {

namespace {

constexpr int commandTimeout = 30'000;

QString program(const QString &name)
{
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

/// Runs a command to its end, with `input` on its standard input; false, with what it printed added to the
/// test's failure, when it fails.
bool run(const QString &command, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command, arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(commandTimeout);
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    ADD_FAILURE() << qPrintable(command) << ' ' << qPrintable(arguments.join(' ')) << ": "
                  << process.readAll().toStdString();
    if (!ended)
        process.kill();
    return false;
}

QString userName()
{
    const passwd *user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

/// Unmounts a FUSE mount, lazily when it is still in use.
void unmount(const QString &point)
{
    if (!run(program("fusermount3"), {"-u", point}))
        run(program("umount"), {"-l", point});
}

} // namespace

QString SshfsMount::whyUnavailable()
{
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0)
        return "This machine has no FUSE (/dev/fuse cannot be opened), so nothing can be mounted with sshfs.";
    ::close(fuse);
    return {};
}

SshfsMount::SshfsMount(const QString &served, const QString &mountPoint, const QStringList &options)
    : m_served(QDir(served).absolutePath())
    , m_point(QDir(mountPoint).absolutePath())
{
    const QString sshfs = program("sshfs");
    if (sshfs.isEmpty() || program("sshd").isEmpty() || program("ssh-keygen").isEmpty()) {
        ADD_FAILURE() << "sshfs or the ssh server is missing: scripts/install-packages installs them";
        return;
    }
    QDir().mkpath(m_point);
    const QDir keys(m_keys.path());
    for (const QString key : {"host", "user"}) {
        if (!run(program("ssh-keygen"), {"-q", "-t", "ed25519", "-N", "", "-f", keys.filePath(key)}))
            return;
    }
    if (!QFile::copy(keys.filePath("user.pub"), keys.filePath("authorized_keys")) || !startServer())
        return;
    m_mounted = run(sshfs, {userName() + "@127.0.0.1:" + m_served, m_point, "-p", QString::number(m_port),
                            "-F", "/dev/null", "-o",
                            "IdentityFile=" + keys.filePath("user")
                                + ",StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes,"
                                  "LogLevel=ERROR"
                                + (options.isEmpty() ? QString() : ',' + options.join(','))});
}

SshfsMount::~SshfsMount()
{
    if (m_mounted)
        unmount(m_point);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished();
    }
}

bool SshfsMount::startServer()
{
    const QDir keys(m_keys.path());
    // The server insists on this folder, which the package makes only when it starts the system's own server.
    QDir().mkpath("/run/sshd");
    for (int attempt = 0; attempt < 20; ++attempt) {
        m_port = 20000 + int((::getpid() * 7 + attempt * 131) % 30000);
        QFile config(keys.filePath("sshd_config"));
        if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        config.write(QString("ListenAddress 127.0.0.1:%1\n"
                             "HostKey %2\n"
                             "AuthorizedKeysFile %3\n"
                             "PidFile none\n"
                             "PasswordAuthentication no\n"
                             "KbdInteractiveAuthentication no\n"
                             "PermitRootLogin prohibit-password\n"
                             "UsePAM no\n"
                             "StrictModes no\n"
                             "Subsystem sftp internal-sftp\n")
                         .arg(m_port)
                         .arg(keys.filePath("host"), keys.filePath("authorized_keys"))
                         .toUtf8());
        config.close();

        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(program("sshd"), {"-D", "-e", "-f", config.fileName()});
        QByteArray said;
        for (const QDeadlineTimer deadline(10'000); !deadline.hasExpired();) {
            if (m_server.waitForReadyRead(200))
                said += m_server.readAll();
            if (said.contains("Server listening"))
                return true;
            if (m_server.state() == QProcess::NotRunning)
                break;
        }
        said += m_server.readAll();
        if (!said.contains("Address already in use")) {
            ADD_FAILURE() << "The ssh server did not start: " << said.toStdString();
            m_server.kill();
            m_server.waitForFinished();
            return false;
        }
        m_server.waitForFinished();
    }
    return false;
}

BindfsMount::BindfsMount(const QString &shown, const QString &mountPoint)
    : m_point(QDir(mountPoint).absolutePath())
{
    const QString bindfs = program("bindfs");
    if (bindfs.isEmpty()) {
        ADD_FAILURE() << "bindfs is missing: scripts/install-packages installs it";
        return;
    }
    QDir().mkpath(m_point);
    m_mounted = run(bindfs, {QDir(shown).absolutePath(), m_point});
}

BindfsMount::~BindfsMount()
{
    if (m_mounted)
        unmount(m_point);
}

ProgramMount::ProgramMount(const QString &program, const QStringList &arguments, const QString &mountPoint,
                           const QByteArray &input)
    : m_point(QDir(mountPoint).absolutePath())
{
    const QString command = ombrivel::program(program);
    if (command.isEmpty()) {
        ADD_FAILURE() << qPrintable(program) << " is missing: scripts/install-packages installs it";
        return;
    }
    QDir().mkpath(m_point);
    m_mounted = run(command, arguments, input);
}

ProgramMount::~ProgramMount()
{
    if (m_mounted)
        unmount(m_point);
}

} // namespace ombrivel
