#include "support/ScriptedDesktop.h"

#include <QPrinter>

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

void ScriptedDesktop::printInto(const QString &path)
{
    printerInstalled = true;
    printerDialog = [path](QPrinter &printer) {
        printer.setOutputFileName(path);
        return true;
    };
}

QString ScriptedDesktop::nextPath()
{
    return paths.isEmpty() ? QString() : paths.takeFirst();
}

} // namespace ombrivel
