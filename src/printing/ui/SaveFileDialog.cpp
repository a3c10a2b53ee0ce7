#include "printing/ui/SaveFileDialog.h"

#include "core/Context.h"
#include "core/DataFile.h"
#include "platform/ui/Desktop.h"
#include "widgets/Frame.h"

#include <QFile>

#include <cerrno>

namespace ombrivel {

namespace {

/// What keeps an existing file from being written; "" when nothing does.
QString obstacleToWriting(const QString &path)
{
    QFile file(path);
    errno = 0;
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return {};
    const int number = errno;
    if (number == EACCES || number == EPERM || number == EBUSY || number == ETXTBSY) {
        return file.errorString()
               + " Sharing violation. The file may be open in another application. Please close the file and "
                 "try again.";
    }
    return file.errorString();
}

} // namespace

QString SaveFileDialog(Frame &frame, const QString &kind, const QString &filter, const QString &initDir)
{
    const QString title = "Save " + kind + " File";
    QString path = frame.desktop().chooseFileToSave(title, filter, initDir);
    if (path.isEmpty())
        return path;
    if (refuseDataFile(frame, path, title))
        return {};
    if (!QFile::exists(path))
        return path;

    Prompter &prompter = frame.context().prompter;
    if (const QString obstacle = obstacleToWriting(path); !obstacle.isEmpty()) {
        prompter.critical(obstacle);
        return {};
    }
    return prompter.confirm("File already exists. Overwrite?", Icon::Exclamation, title) ? path : QString();
}

bool refuseDataFile(Frame &frame, const QString &path, const QString &title)
{
    Context &context = frame.context();
    if (!isDataFile(path, context))
        return false;
    tellDataFilesSpared(context.prompter, title);
    return true;
}

} // namespace ombrivel
