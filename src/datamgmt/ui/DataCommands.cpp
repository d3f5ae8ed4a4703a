/*
 * Runs the data-management commands on the user's choices. Copy, rename and delete take a file
 * from the chooser kept in the context, hold its path in the shared state while they work, and
 * clear both at the end. Copy and rename pass the file to a modal dialog, and backup only opens
 * its own, while delete asks, deletes through DataOps and then prunes the result log.
 */
#include "datamgmt/DataOps.h"
#include "datamgmt/ui/DataDialogs.h"
#include "state/AppContext.h"
#include "state/MainOps.h"
#include "state/ResultLog.h"
#include "state/ui/Modal.h"

#include <QDir>

namespace {
// Labels and patterns alternate, separated by bars.
const QString kRosterFilter = QStringLiteral("名簿ﾌｧｲﾙ(*.MEM)|*.MEM|すべてのﾌｧｲﾙ(*.*)|*.*");

QWidget *Parent(AppContext &ctx) { return ctx.main ? ctx.main->widget() : nullptr; }
} // namespace

void mnuFilesCopy(AppContext &ctx)
{
    // A reference, so what is set here is still there for the next command that uses this chooser.
    FileChooser &ch = ctx.mainChooser;
    ch.initialDir = ctx.chooserFolder();
    ch.title = QStringLiteral("コピーするﾌｧｲﾙを選択");
    ch.filter = kRosterFilter;
    ctx.state.RosterPath = ctx.dialogs.openFile(Parent(ctx), ch).path;
    if (!ctx.state.RosterPath.isEmpty()) {
        CopyDialog dlg(ctx, ctx.state.RosterPath, Parent(ctx));
        ShowModal(ctx, dlg);
    }
    // Set back after the dialog has closed, so that the copy command's title and file name do not
    // turn up in a later choice.
    ch.title = QStringLiteral("名簿ﾌｧｲﾙを開く");
    ch.filter = kRosterFilter;
    ch.fileName.clear();
    ctx.state.RosterPath.clear();
}

void mnuFilesRename(AppContext &ctx)
{
    FileChooser &ch = ctx.mainChooser;
    ch.initialDir = ctx.chooserFolder();
    ch.title = QStringLiteral("名前を変更するﾌｧｲﾙを選択");
    const FileChoice picked = ctx.dialogs.openFile(Parent(ctx), ch);
    ctx.state.RenameSource = picked.path;
    if (!picked.cancelled()) {
        RenameDialog dlg(ctx, picked.fileTitle, Parent(ctx));
        ShowModal(ctx, dlg);
    }
    ch.fileName.clear();
    ch.title = QStringLiteral("名簿を開く");
    ctx.state.RenameSource.clear();
}

void mnuFilesBackup(AppContext &ctx)
{
    BackupDialog dlg(ctx, Parent(ctx));
    ShowModal(ctx, dlg);
}

void mnuFilesDelete(AppContext &ctx)
{
    FileChooser &ch = ctx.mainChooser;
    ch.initialDir = ctx.chooserFolder();
    ch.title = QStringLiteral("削除するﾌｧｲﾙを選択");
    ch.fileName.clear();
    ctx.state.RosterPath = ctx.dialogs.openFile(Parent(ctx), ch).path;
    // The question is asked only when a file was chosen, and any answer but Ok leaves the file
    // alone.
    if (!ctx.state.RosterPath.isEmpty()
        && ctx.dialogs.message(Parent(ctx), QStringLiteral("指定されたﾌｧｲﾙを削除しますか？　"),
                               QStringLiteral("削除確認"), MsgIcon::Question, MsgButtons::OkCancel)
               == MsgResult::Ok) {
        const DataOps::Result r = DataOps::DeleteDataFileWithRules(ctx.state.RosterPath);
        if (r.ok) {
            ctx.dialogs.message(Parent(ctx), QStringLiteral("指定されたﾌｧｲﾙを削除しました。　"),
                                QStringLiteral("削除情報"), MsgIcon::Information);
            // The log of the data folder, wherever the deleted file was.
            const QString work = ctx.programFolder;
            // Runs only after a successful deletion, and its failure gets a message of its own
            // because the file is already gone.
            const DataOps::Result pruned = DataOps::PruneResultLog(QDir(work).absoluteFilePath(ListFileName()), work);
            if (!pruned.ok)
                ctx.dialogs.message(Parent(ctx),
                                    QStringLiteral("結果履歴を書き換えられませんでした。　%1　").arg(pruned.error),
                                    QStringLiteral("削除情報"), MsgIcon::Error);
        } else {
            ctx.dialogs.message(Parent(ctx), QStringLiteral("ファイルを削除できませんでした。　%1　").arg(r.error),
                                QStringLiteral("削除情報"), MsgIcon::Error);
        }
    }
    ch.fileName.clear();
    ch.title = QStringLiteral("名簿を開く");
    ctx.state.RosterPath.clear();
}
