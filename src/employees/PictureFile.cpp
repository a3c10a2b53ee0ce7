#include "employees/PictureFile.h"

#include "platform/Folders.h"

#include <QFileInfo>

namespace ombrivel {

QString locatePicture(const QString &picfile)
{
    if (QFileInfo(picfile).isFile())
        return picfile;
    // The path may have been chosen on a computer with either kind of separator.
    const QString name = picfile.trimmed().section('/', -1).section('\\', -1);
    const QString moved = GetSpecialFolder(SpecialFolder::Program) + name;
    return QFileInfo(moved).isFile() ? moved : QString();
}

} // namespace ombrivel
