#include "settingsdialog/ui/SettingsCommands.h"

#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"
#include "settingsdialog/ui/SettingsDialog.h"
#include "state/AppContext.h"
#include "state/ui/Modal.h"

// Built afresh on every show, so that it always loads the options as they
// are now; the result window and the preview put OptLATab to "3" in memory
// beforehand to open it on its printing tab.
void ShowSettingsDialog(AppContext &ctx, QWidget *parent)
{
    SettingsDialog dialog(ctx, parent);
    ShowModal(ctx, dialog);
}

void ShowSettingsOnPrintTab(AppContext &ctx, QWidget *parent)
{
    const NumberKey &key = Key::OptLATab;
    const QString saved = ctx.state.options.text(key);
    const QString storedBefore = ctx.settings.ReadSetting(key);
    ctx.state.options.set(key, 3);
    ShowSettingsDialog(ctx, parent);
    // When the dialog remembered its last tab, the store holds it and the
    // in-memory copy keeps it too; otherwise the earlier tab comes back.
    const QString storedAfter = ctx.settings.ReadSetting(key);
    ctx.state.options.setText(key, storedAfter != storedBefore ? storedAfter : saved);
}
