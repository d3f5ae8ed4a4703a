#include "shell/ui/Quit.h"

#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace {

void StorePosition(AppContext &ctx, QWidget *mainWindow, bool alsoInMemory)
{
    if (ctx.main)
        ctx.storeMainPosition(alsoInMemory);
    else if (mainWindow)
        StoreWindowPlace(ctx, *mainWindow, 'S', alsoInMemory);
}

MsgResult AskQuit(AppContext &ctx, QWidget *mainWindow)
{
    return ctx.dialogs.message(mainWindow, QStringLiteral("「ぽとらん君 for Windows」 を終了しますか？　"),
                               QStringLiteral("終了確認"), MsgIcon::Question, MsgButtons::OkCancel);
}

} // namespace

bool ConfirmQuit(AppContext &ctx, QWidget *mainWindow, bool fromClose)
{
    StorePosition(ctx, mainWindow, fromClose);
    return AskQuit(ctx, mainWindow) == MsgResult::Ok;
}

bool MainWindowMayClose(AppContext &ctx, QWidget *mainWindow, bool askedByUser)
{
    if (!askedByUser) {
        StorePosition(ctx, mainWindow, true);
        return true;
    }
    return ConfirmQuit(ctx, mainWindow, true);
}

void HandleMainWindowClose(AppContext &ctx, QWidget *mainWindow, QCloseEvent *event)
{
    // The frame's close box, Alt+F4 and the session ending arrive as
    // spontaneous events; a close the program itself asks for goes ahead
    // without a question.
    const bool askedByUser = event->spontaneous();
    if (!MainWindowMayClose(ctx, mainWindow, askedByUser)) {
        event->ignore();
        return;
    }
    event->accept();
    if (askedByUser)
        EndProgram(mainWindow);
}

void EndProgram(QWidget *mainWindow)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != mainWindow && w->isVisible())
            w->hide(); // hide, not close: their closing steps must not run
    }
    QCoreApplication::quit();
}
