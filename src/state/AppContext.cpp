#include "state/AppContext.h"

#include "settings/SettingsStore.h"
#include "state/MainOps.h"
#include "state/WindowPlace.h"

void AppContext::writeOption(const QString &key, const QString &value)
{
    settings.WriteSetting(key, value);
    state.setOpt(key, value);
}

void AppContext::storeMainPosition(bool alsoInMemory)
{
    if (main)
        StoreWindowPosition(*this, 'S', main->topTwips(), main->leftTwips(), alsoInMemory);
}
