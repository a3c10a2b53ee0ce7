#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace ombrivel {

/// A folder mounted with sshfs from an ssh server of its own on the loopback, as a colleague's computer would
/// mount a shared folder. The mount and the server go with it.
class SshfsMount
{
public:
    /// Why this machine cannot mount with sshfs at all, or "" when it can. Only a missing FUSE is a reason:
    /// the install script brings the server and the client.
    static QString whyUnavailable();

    /// Mounts `served` at `mountPoint`, which is made when missing, with sshfs's `options` added. A failure
    /// fails the test.
    SshfsMount(const QString &served, const QString &mountPoint, const QStringList &options = {});
    ~SshfsMount();
    Q_DISABLE_COPY_MOVE(SshfsMount)

    bool isMounted() const { return m_mounted; }

private:
    bool startServer();

    QTemporaryDir m_keys;
    QProcess m_server;
    QString m_served;
    QString m_point;
    int m_port = 0;
    bool m_mounted = false;
};

/// A folder of this computer shown again at another place with bindfs, which needs FUSE as sshfs does
/// (`SshfsMount::whyUnavailable`). The mount goes with it.
class BindfsMount
{
public:
    /// Mounts `shown` at `mountPoint`, which is made when missing. A failure fails the test.
    BindfsMount(const QString &shown, const QString &mountPoint);
    ~BindfsMount();
    Q_DISABLE_COPY_MOVE(BindfsMount)

    bool isMounted() const { return m_mounted; }

private:
    QString m_point;
    bool m_mounted = false;
};

/// A FUSE file system that a program of its own mounts, such as mergerfs or gocryptfs, which needs FUSE as
/// sshfs does (`SshfsMount::whyUnavailable`). The mount goes with it.
class ProgramMount
{
public:
    /// Runs `program` with `arguments`, which name `mountPoint` among them, and writes `input` to it. The
    /// point is made when missing. A failure fails the test.
    ProgramMount(const QString &program, const QStringList &arguments, const QString &mountPoint,
                 const QByteArray &input = {});
    ~ProgramMount();
    Q_DISABLE_COPY_MOVE(ProgramMount)

    bool isMounted() const { return m_mounted; }

private:
    QString m_point;
    bool m_mounted = false;
};

} // namespace ombrivel
