#include "state/AppContext.h"

#include "settings/NumberReading.h"
#include "settings/SettingsStore.h"
#include "state/MainOps.h"

void AppContext::writeOption(const QString &section, const QString &key, const QString &value)
{
    settings.WriteSetting(section, key, value);
    state.setOpt(key, value);
}

void AppContext::writeOption(const QString &section, const QString &stem, int index, const QString &value)
{
    writeOption(section, AppState::Indexed(stem, index), value);
}

void AppContext::storeMainPosition(bool alsoInMemory)
{
    if (!main)
        return;
    const QString top = TwipsText(main->topTwips());
    const QString left = TwipsText(main->leftTwips());
    settings.WriteSetting(QStringLiteral("Position"), QStringLiteral("S_Top"), top);
    settings.WriteSetting(QStringLiteral("Position"), QStringLiteral("S_Left"), left);
    if (alsoInMemory) {
        state.setOpt(QStringLiteral("S_Top"), top);
        state.setOpt(QStringLiteral("S_Left"), left);
    }
}
