/*
 * Reopens a saved result by its bare file name: the seats read from the file go into the shared
 * state as the initial seating and into a modal result window, so the call returns only when that
 * window closes.
 */
#include "shell/ui/ShellCommands.h"

#include "results/ResultFile.h"
#include "results/ui/ResultWindow.h"
#include "state/AppContext.h"
#include "state/MainOps.h"
#include "state/ui/Modal.h"

#include <QDir>

namespace {
QWidget *Parent(AppContext &ctx) { return ctx.main ? ctx.main->widget() : nullptr; }
} // namespace

void OpenLoggedResult(AppContext &ctx, int, const QString &caption)
{
    // Logged names are bare names of the program folder, wherever a chooser
    // may have left the current directory.
    if (!ctx.programFolder.isEmpty())
        QDir::setCurrent(ctx.programFolder);
    // Cleared before the read, so a failed read leaves no initial seats from an earlier result
    // behind.
    AppState::Clear(ctx.state.InitSeatName);
    AppState::Clear(ctx.state.InitSeatFlag);

    const QString path = QDir(ctx.programFolder).filePath(caption);
    const ResultFile::Read read = caption.isEmpty() ? ResultFile::Read{} : ResultFile::ReadFile(path);
    // Recorded once the file opens, so the name stays changed even if the read then fails.
    if (read.opened)
        ctx.state.CurrentResultName = caption;
    if (!read.ok) {
        ctx.dialogs.message(Parent(ctx), QStringLiteral("指定したﾌｧｲﾙがありません。 存在を確認して下さい。　"),
                            QStringLiteral("ﾌｧｲﾙの存在確認"), MsgIcon::Error);
        return;
    }
    const ResultSeats seats = ResultFile::SeatsOf(read.records);
    ResultFile::SetInitial(ctx.state, seats);

    ResultWindow window(ctx, Parent(ctx));
    window.loadResult(seats);
    ShowModal(ctx, window);
}
