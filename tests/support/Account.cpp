#include "support/Account.h"

#include <QDirIterator>
#include <QLocale>

#include <gtest/gtest.h>
#include <unistd.h>

namespace ombrivel {

Account::Account()
{
    const std::pair<const char *, const char *> folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto &[variable, folder] : folders) {
        QDir().mkpath(path(folder));
        QFile::setPermissions(path(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_earlierEnvironment.insert(variable, qgetenv(variable));
        qputenv(variable, QFile::encodeName(path(folder)));
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

Account::~Account()
{
    for (const auto &[variable, value] : m_earlierEnvironment.asKeyValueRange())
        qputenv(variable, value);
}

QString Account::path(const QString &name) const
{
    return name.isEmpty() ? m_home.path() : m_home.filePath(name);
}

void useOffscreenDesktop(const Account &account)
{
    // A test may give the processes that it starts a screen of another size, as "1024x600".
    const QStringList size = qEnvironmentVariable(testScreenVariable, "1600x1000").split('x');
    const QString screens = account.path("screens.json");
    writeFile(screens,
              QString(R"({"screens": [{"name": "desk", "width": %1, "height": %2, "logicalDpi": 96}]})")
                  .arg(size.value(0), size.value(1))
                  .toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    qputenv("LC_ALL", "C.UTF-8");
    // The offscreen platform remarks on everything that it has no window manager for.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &where, const QString &text) {
            if (!text.startsWith("This plugin does not support"))
                print(type, where, text);
        });
}

Unprivileged::Unprivileged(const Account &account)
    : m_wasRoot(geteuid() == 0)
{
    constexpr uid_t nobody = 65534;
    if (!m_wasRoot)
        return;
    EXPECT_EQ(chown(QFile::encodeName(account.path()), nobody, nobody), 0);
    QDirIterator files(account.path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext())
        EXPECT_EQ(lchown(QFile::encodeName(files.next()), nobody, nobody), 0);
    EXPECT_EQ(seteuid(nobody), 0);
}

Unprivileged::~Unprivileged()
{
    if (m_wasRoot) {
        EXPECT_EQ(seteuid(0), 0);
    }
}

WorkingFolder::WorkingFolder(const QString &folder)
    : m_earlier(QDir::currentPath())
{
    EXPECT_TRUE(QDir().mkpath(folder) && QDir::setCurrent(folder));
}

WorkingFolder::~WorkingFolder()
{
    QDir::setCurrent(m_earlier);
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

} // namespace ombrivel
