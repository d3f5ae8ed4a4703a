#include "state/ui/Modal.h"

#include "state/AppContext.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {
// Ends the local loop when the program hides the watched window (close(),
// hide()) or destroys it. A hide that comes from the window system is a
// window being minimised: it is still open, and ending the loop then would
// let the caller go on (and destroy the window) while the user still works
// in it.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget *w, QEventLoop *loop) : loop_(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && !e->spontaneous())
            QMetaObject::invokeMethod(loop_, "quit", Qt::QueuedConnection);
        return false;
    }

private:
    QEventLoop *loop_;
};
} // namespace

void ShowModal(AppContext &ctx, QWidget &window)
{
    if (ctx.modalHook) {
        window.show();
        ctx.modalHook(window);
        return;
    }
    if (auto *dlg = qobject_cast<QDialog *>(&window)) {
        dlg->exec();
        return;
    }
    window.setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> guard(&window);
    QEventLoop loop;
    CloseWatcher watcher(&window, &loop);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    if (window.isVisible())
        loop.exec();
}
