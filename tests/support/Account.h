#pragma once

#include <QHash>
#include <QTemporaryDir>

namespace ombrivel {

/// A fresh user account for as long as it lives: its own home and XDG folders, and the American locale.
class Account
{
public:
    Account();
    ~Account();
    Q_DISABLE_COPY_MOVE(Account)

    /// A path under the account's home.
    QString path(const QString &name = {}) const;
    /// Where a first start puts the data. It does not exist yet.
    QString dataFolder() const { return path("data/Halvenor/Ombrivel"); }

private:
    QTemporaryDir m_home;
    QHash<QByteArray, QByteArray> m_earlierEnvironment;
};

/// Holds the size of the screen of `useOffscreenDesktop` for a process that a test starts, as "1024x600".
inline constexpr const char *testScreenVariable = "OMBRIVEL_TEST_SCREEN";

/// Makes the application that is created next draw on a screen of 1600 by 1000 pixels that nobody sees, or of
/// the size in `testScreenVariable`.
void useOffscreenDesktop(const Account &account);

/// Root ignores file modes: while this lives, a test that runs as root is an ordinary user who owns the
/// account.
class Unprivileged
{
public:
    explicit Unprivileged(const Account &account);
    ~Unprivileged();
    Q_DISABLE_COPY_MOVE(Unprivileged)

private:
    bool m_wasRoot;
};

/// While this lives, the process works in the folder, as a program started from there.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString &folder);
    ~WorkingFolder();
    Q_DISABLE_COPY_MOVE(WorkingFolder)

private:
    QString m_earlier;
};

QByteArray fileContents(const QString &path);
void writeFile(const QString &path, const QByteArray &contents);

} // namespace ombrivel
