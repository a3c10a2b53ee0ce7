#include "platform/UserSettings.h"

#include "platform/Folders.h"

#include <QSettings>

namespace ombrivel {

QString UserSettings::defaultPath()
{
    return GetSpecialFolder(SpecialFolder::Configuration) + "Halvenor/Ombrivel.ini";
}

UserSettings::UserSettings(QString path)
    : m_path(std::move(path))
{}

QString UserSettings::GetSetting(const QString &name) const
{
    // QSettings splits a hand-written value at its commas.
    return QSettings(m_path, QSettings::IniFormat).value(name.toLower()).toStringList().join(',');
}

qint64 UserSettings::GetSettingDword(const QString &name) const
{
    return GetSetting(name).toUInt();
}

void UserSettings::SaveSetting(const QString &name, const QString &value)
{
    QSettings(m_path, QSettings::IniFormat).setValue(name.toLower(), value);
}

} // namespace ombrivel
