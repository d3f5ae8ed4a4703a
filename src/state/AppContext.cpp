#include "state/AppContext.h"

#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "settings/SettingsStore.h"
#include "state/MainOps.h"

void AppContext::writeOption(const QString &key, const QString &value)
{
    settings.WriteSetting(key, value);
    state.setOpt(key, value);
}

void AppContext::storeMainPosition(bool alsoInMemory)
{
    if (!main)
        return;
    const QString top = TwipsText(main->topTwips());
    const QString left = TwipsText(main->leftTwips());
    settings.WriteSetting(Key::S_Top, top);
    settings.WriteSetting(Key::S_Left, left);
    if (alsoInMemory) {
        state.setOpt(Key::S_Top, top);
        state.setOpt(Key::S_Left, left);
    }
}
