#include "app/ui/Commands.h"

#include "app/AppContext.h"
#include "app/MainOps.h"
#include "app/ui/Modal.h"
#include "results/ResultFile.h"
#include "results/ui/ResultWindow.h"

#include <QDir>

namespace {
QWidget *Parent(AppContext &ctx) { return ctx.main ? ctx.main->widget() : nullptr; }
} // namespace

void ShowLastResult(AppContext &ctx)
{
    // The window shows the last run's seating, not the result last reopened
    // from the log: its overwrite must not put that seating into the
    // reopened file.
    ctx.state.CurrentResultName.clear();
    ResultWindow window(ctx, Parent(ctx));
    ShowModal(ctx, window);
}

void OpenLoggedResult(AppContext &ctx, int, const QString &caption)
{
    // Logged names are bare names of the program folder, wherever a chooser
    // may have left the current directory.
    if (!ctx.programFolder.isEmpty())
        QDir::setCurrent(ctx.programFolder);
    AppState::Clear(ctx.state.InitSeatName);
    AppState::Clear(ctx.state.InitSeatFlag);

    const QString path = QDir(ctx.programFolder).filePath(caption);
    QFile probe(path);
    const bool opened = !caption.isEmpty() && probe.open(QIODevice::ReadOnly);
    probe.close();
    if (opened)
        ctx.state.CurrentResultName = caption;
    const ResultFile::Read read = opened ? ResultFile::ReadFile(path) : ResultFile::Read{};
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
