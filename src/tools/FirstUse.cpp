#include "tools/FirstUse.h"

#include "platform/UserSettings.h"

namespace ombrivel {

namespace {

QString settingName(AutoRun::Kind kind)
{
    return kind == AutoRun::Kind::Fill ? "ShowAutoAddMsg" : "ShowAutoRebuildMsg";
}

} // namespace

bool wantsExplanation(UserSettings &settings, AutoRun::Kind kind)
{
    if (settings.GetSetting(settingName(kind)).isEmpty())
        settings.SaveSetting(settingName(kind), "Yes");
    return settings.GetSetting(settingName(kind)) == "Yes";
}

void declineExplanation(UserSettings &settings, AutoRun::Kind kind)
{
    settings.SaveSetting(settingName(kind), "No");
}

} // namespace ombrivel
