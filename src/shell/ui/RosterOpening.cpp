#include "roster/RosterFile.h"
#include "roster/ui/RosterEditor.h"
#include "seating/ui/ConditionsCommands.h"
#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"
#include "shell/RecentList.h"
#include "shell/ui/ShellCommands.h"
#include "state/AppContext.h"
#include "state/MainOps.h"
#include "state/ui/Modal.h"

#include <QDir>

namespace {

QWidget *MainParent(AppContext &ctx) { return ctx.main ? ctx.main->widget() : nullptr; }

void ShowRosterEditor(AppContext &ctx)
{
    RosterEditor editor(ctx, MainParent(ctx));
    ShowModal(ctx, editor);
}

// An open conditions editor and its registrant list show the roster and the
// conditions that have just been replaced: left open, the list would offer the
// old class for dragging and the plan would show fixed seats the run no longer
// knows. They are closed, so the roster editor's hand-over opens them afresh.
void CloseStaleConditionsEditor(AppContext &ctx) { CloseConditionsEditor(ctx); }

// Reads RosterPath into the roster. A roster that cannot be read leaves
// everything in memory as it was (an open conditions editor keeps working on
// the old roster) and is reported; false then.
bool ReadRosterIntoState(AppContext &ctx, bool fromRecentList)
{
    const RosterReadResult read = ReadRosterFile(ctx.state.RosterPath);
    if (!read.ok()) {
        ctx.state.RosterPath.clear();
        ctx.dialogs.message(MainParent(ctx), RosterOpenFailureMessage(read.status, fromRecentList),
                            RosterOpenFailureTitle(), MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    ApplyReadRoster(ctx.state, read);
    CloseStaleConditionsEditor(ctx);
    return true;
}

void StoreRecentList(AppContext &ctx, const RecentList &list)
{
    for (int i = 0; i < 5; ++i) {
        ctx.state.Rireki[i] = list[i];
        ctx.writeOption(Key::Rireki(i), list[i]);
    }
    // The File menu's items show the list as it now is, so each opens the path it shows.
    if (ctx.main)
        ctx.main->rebuildRecentMenu();
}

} // namespace

void mnuFileNew(AppContext &ctx)
{
    ctx.storeMainPosition(false);
    StartNewRoster(ctx.state);
    CloseStaleConditionsEditor(ctx);
    ShowRosterEditor(ctx);
}

void mnuFileOpen(AppContext &ctx)
{
    ctx.mainChooser.initialDir = ctx.chooserFolder();
    ctx.storeMainPosition(false);
    ctx.mainChooser.fileName.clear();
    ctx.state.RosterPath.clear();
    const FileChoice choice = ctx.dialogs.openFile(MainParent(ctx), ctx.mainChooser);
    ctx.state.RosterPath = choice.path;
    if (ctx.state.RosterPath.isEmpty())
        return;
    if (!ReadRosterIntoState(ctx, false))
        return;

    // The list is taken from the store, not from memory, before it is reordered.
    RecentList stored;
    for (int i = 0; i < 5; ++i)
        stored[i] = ctx.settings.ReadSetting(Key::Rireki(i));
    StoreRecentList(ctx, RecentAfterOpen(stored, ctx.state.RosterPath));
    ShowRosterEditor(ctx);
}

void OpenRecentRoster(AppContext &ctx, int k)
{
    if (k < 1 || k > 5)
        return;
    QDir::setCurrent(ctx.programFolder);
    ctx.storeMainPosition(false);
    ctx.state.RosterPath = ctx.state.Rireki[k - 1];
    if (ctx.state.RosterPath.isEmpty())
        return;
    if (!ReadRosterIntoState(ctx, true))
        return;
    StoreRecentList(ctx, RecentAfterReopen(ctx.state.Rireki, k));
    ShowRosterEditor(ctx);
}
