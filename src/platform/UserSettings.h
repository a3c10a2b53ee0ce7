#pragma once

#include <QString>

namespace ombrivel {

/// What belongs to this user on this computer rather than to the shared data file.
/// Names ignore letter case. A file that cannot be read or written behaves as an empty one.
class UserSettings
{
public:
    /// `$XDG_CONFIG_HOME/Halvenor/Ombrivel.ini`
    static QString defaultPath();

    explicit UserSettings(QString path = defaultPath());

    QString path() const { return m_path; }

    /// "" when the value is missing.
    QString GetSetting(const QString &name) const;
    /// 0 when the value is missing.
    qint64 GetSettingDword(const QString &name) const;
    void SaveSetting(const QString &name, const QString &value);

private:
    QString m_path;
};

} // namespace ombrivel
