/*
 * Keeps options the same in store and memory, passes the main window's position on for storing,
 * and falls back to the home folder while programFolderUsable is false.
 */
#include "state/AppContext.h"

#include "settings/SettingsStore.h"
#include "state/MainOps.h"
#include "state/WindowPlace.h"

#include <QDir>
#include <QFileInfo>

void AppContext::writeOption(const SettingKey &key, const QString &value)
{
    settings.WriteSetting(key, value);
    state.options.setText(key, value);
}

void AppContext::storeMainPosition(bool alsoInMemory)
{
    // main stays null until the main window exists; before that nothing is stored.
    if (main)
        StoreWindowPosition(*this, 'S', main->topTwips(), main->leftTwips(), alsoInMemory);
}

QString AppContext::chooserFolder() const { return programFolderUsable ? programFolder : QDir::homePath(); }

QString AppContext::savedFolderNote(const QString &savedPath) const
{
    if (programFolderUsable)
        return QString();
    return QStringLiteral("保存先はフォルダ「%1」です。　")
        .arg(QDir::toNativeSeparators(QFileInfo(savedPath).absolutePath()));
}
