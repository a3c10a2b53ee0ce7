#include "durability/ShopTest.h"

#include "core/DataFile.h"
#include "platform/Folders.h"

#include <QDir>

namespace ombrivel {

std::string commandTestName(const testing::TestParamInfo<const char *> &info)
{
    return QString(info.param).remove('-').toStdString();
}

ShopTest::ShopTest(int days)
{
    QDir().mkpath(account.dataFolder());
    QFile::copy(GetSpecialFolder(SpecialFolder::Program) + templateFileName,
                QDir(account.dataFolder()).filePath(dataFileName));
    startOn(context, account.dataFolder());
    fillSampleShop(context, days);
    prompter.shown.clear();
}

QString ShopTest::copyOfData(const QString &name)
{
    const QString folder = account.path(name);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    context.db.CloseDB();
    QFile::copy(context.session.gs_DBPath, QDir(folder).filePath(dataFileName));
    return folder;
}

} // namespace ombrivel
