#include "app/AppContext.h"
#include "app/ui/Commands.h"
#include "app/ui/Modal.h"
#include "settings/ui/SettingsDialog.h"

// Built afresh on every show, so that it always loads the options as they
// are now; the result window and the preview put OptLATab to "3" in memory
// beforehand to open it on its printing tab.
void ShowSettingsDialog(AppContext &ctx, QWidget *parent)
{
    SettingsDialog dialog(ctx, parent);
    ShowModal(ctx, dialog);
}
