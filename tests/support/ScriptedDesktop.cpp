#include "support/ScriptedDesktop.h"

namespace ombrivel {

QString ScriptedDesktop::chooseFileToOpen(const QString &, const QString &, const QString &)
{
    return nextPath();
}

QString ScriptedDesktop::chooseFileToSave(const QString &, const QString &, const QString &)
{
    return nextPath();
}

QString ScriptedDesktop::BrowseForFolder(const QString &)
{
    return nextPath();
}

QString ScriptedDesktop::nextPath()
{
    return paths.isEmpty() ? QString() : paths.takeFirst();
}

} // namespace ombrivel
