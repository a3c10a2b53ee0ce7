#include "platform/Folders.h"

#include "platform/Mounts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>

namespace ombrivel {

namespace {

QString location(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Documents:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case SpecialFolder::ApplicationData:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case SpecialFolder::Configuration:
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case SpecialFolder::Program:
        return QCoreApplication::applicationDirPath();
    }
    return {};
}

} // namespace

QString GetSpecialFolder(SpecialFolder folder)
{
    const QString path = location(folder);
    return path.isEmpty() || path.endsWith('/') ? path : path + '/';
}

QString absoluteFolder(const QString &path)
{
    return path.isEmpty() ? path : QDir::cleanPath(QDir(path).absolutePath());
}

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool isNetworkFolder(const QString &path)
{
    return !judgeFolder(path).local;
}

bool isReachable(const QString &path)
{
    DIR *folder = ::opendir(QFile::encodeName(path).constData());
    if (folder)
        ::closedir(folder);
    return folder != nullptr;
}

} // namespace ombrivel
