/*
 * Ties top-level windows to the application: their outer size, their place on the screen, the
 * status clock and the help commands. SetOuterSize hangs a keeper on the window, and OuterSize
 * asks that keeper, so PlaceWindow and CentreOnScreen can work with the final size before the
 * window manager has added its frame. For that reason the size should be set before the window is
 * placed. Both placing functions pass their result through OnScreenTopLeft before moving the
 * window.
 */
#include "state/ui/WindowFrame.h"

#include "platform/Clock.h"
#include "platform/Colours.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/ui/SpokenText.h"
#include "state/AppContext.h"
#include "state/StatusTexts.h"
#include "state/WindowPlace.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// The clock's period: the time shown to the minute lags the real one by at
// most 33 seconds.
constexpr int ClockIntervalMs = 33000;

const QScreen *ScreenOf(const QWidget &window)
{
    if (const QScreen *s = window.screen())
        return s;
    return QGuiApplication::primaryScreen();
}

QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    for (const QScreen *s : QGuiApplication::screens())
        areas << s->availableGeometry();
    return areas;
}

// Holds a window's outer size and fits the window's inside to it whenever
// the frame round it may have changed: the window manager frames a window
// after it is shown, and Qt learns the frame's size from the move that
// follows.
class OuterSizeKeeper : public QObject {
public:
    static constexpr const char *Name = "OuterSize";

    // The window owns the keeper as its child, so the reference held here cannot outlive the
    // window. The object name is what KeeperOf searches for.
    explicit OuterSizeKeeper(QWidget &window) : QObject(&window), window_(window)
    {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
    }

    void setOuter(const QSize &outer)
    {
        outer_ = outer;
        fit();
    }
    QSize outer() const { return outer_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange: fit(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        // The frame is what frameGeometry() has beyond size(): an outer 400 x 300 with a frame of
        // 8 x 30 leaves 392 x 270 inside. Before framing the difference is zero.
        const QSize frame = window_.frameGeometry().size() - window_.size();
        const QSize inside = (outer_ - frame).expandedTo(QSize(1, 1));
        // setFixedSize can resize the window, and that event comes back here through the filter;
        // the comparison ends the round once the size fits.
        if (window_.minimumSize() != inside || window_.maximumSize() != inside)
            window_.setFixedSize(inside);
    }

    QWidget &window_;
    QSize outer_;
};

OuterSizeKeeper *KeeperOf(const QWidget &window)
{
    // The class has no Q_OBJECT, so the child is found by its name and then checked with
    // dynamic_cast; a child of another type under that name gives null.
    return dynamic_cast<OuterSizeKeeper *>(
        window.findChild<QObject *>(QLatin1String(OuterSizeKeeper::Name), Qt::FindDirectChildrenOnly));
}

} // namespace

void SetOuterSize(QWidget &window, const QSize &outer)
{
    OuterSizeKeeper *keeper = KeeperOf(window);
    if (!keeper)
        keeper = new OuterSizeKeeper(window);
    keeper->setOuter(outer);
}

QSize OuterSize(const QWidget &window)
{
    if (const OuterSizeKeeper *keeper = KeeperOf(window))
        return keeper->outer();
    return window.frameGeometry().size();
}

StatusClock::StatusClock(AppContext &ctx, QLabel *datePanel, QLabel *timePanel, QObject *parent)
    : QObject(parent), ctx_(ctx), date_(datePanel), time_(timePanel), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(ClockIntervalMs);
    connect(timer_, &QTimer::timeout, this, &StatusClock::refresh);
}

void StatusClock::start()
{
    // Nothing is rebuilt here: StatusDate and StatusTime must be filled before the start, as the
    // first tick comes a whole interval later.
    showTexts();
    timer_->start();
}

void StatusClock::stop() { timer_->stop(); }

void StatusClock::refresh()
{
    BuildStatusTexts(ctx_.state, ctx_.clock.now());
    showTexts();
}

void StatusClock::showTexts()
{
    SetShownText(date_, ctx_.state.StatusDate);
    SetShownText(time_, ctx_.state.StatusTime);
}

void PlaceWindow(AppContext &ctx, QWidget &window, char prefix)
{
    const QScreen *screen = ScreenOf(window);
    // The place is worked out on the full screen, task bar included; only the last step below goes
    // by the available areas.
    const QRect area = screen ? screen->geometry() : QRect();
    const QSize outer = OuterSize(window);
    const QPointF topLeft = WindowTopLeft(ctx.state, prefix,
                                          QSizeF(Twips::FromPx(area.width()), Twips::FromPx(area.height())),
                                          QSizeF(Twips::FromPx(outer.width()), Twips::FromPx(outer.height())),
                                          QPointF(Twips::FromPx(area.x()), Twips::FromPx(area.y())));
    // A hand-edited place may be any number at all; far beyond every screen
    // it is as good as this far, and pixel sums stay well inside an int.
    constexpr double Far = 15.0 * (1 << 24);
    const QPoint at(Twips::ToPx(std::clamp(topLeft.x(), -Far, Far)), Twips::ToPx(std::clamp(topLeft.y(), -Far, Far)));
    window.move(OnScreenTopLeft(QRect(at, outer), AvailableAreas()));
}

void StoreWindowPlace(AppContext &ctx, const QWidget &window, char prefix, bool alsoInMemory)
{
    // For a top-level window x() and y() are the corner of the frame, the same corner move() sets,
    // so storing and reopening does not shift the window by its frame.
    StoreWindowPosition(ctx, prefix, Twips::FromPx(window.y()), Twips::FromPx(window.x()), alsoInMemory);
}

void CentreOnScreen(QWidget &window)
{
    const QScreen *screen = ScreenOf(window);
    if (!screen)
        return;
    const QSize outer = OuterSize(window);
    const QRect wanted(CentredTopLeft(screen->geometry(), outer), outer);
    // Only the window's own screen is offered, so a dialog cannot be moved to a neighbouring one.
    window.move(OnScreenTopLeft(wanted, {screen->availableGeometry()}));
}

void ShowHelp(AppContext &ctx, QWidget *caller, Help page, int topic)
{
    HelpService *help = ctx.help;
    if (!help)
        return;
    switch (page) {
    case Help::Index: help->ShowHelpIndex(caller); break;
    case Help::Contents: help->ShowHelpContents(caller); break;
    case Help::Topic: help->ShowHelpTopic(caller, topic); break;
    case Help::OldSearch: help->ShowOldHelpSearch(caller); break;
    case Help::OldTopic: help->ShowOldHelpTopic(caller, topic); break;
    }
}

std::function<void()> HelpCommand(AppContext &ctx, QWidget *caller, Help page, int topic)
{
    // The context is held by reference and the caller as a plain pointer, so both must outlive the
    // handler.
    return [&ctx, caller, page, topic] { ShowHelp(ctx, caller, page, topic); };
}

void FrameGreyDialog(QDialog &dialog, const QString &name, const QString &title)
{
    dialog.setObjectName(name);
    dialog.setWindowTitle(title);
    // CustomizeWindowHint switches off the default title-bar hints, which leaves just the title
    // and the close button named here.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog.setAutoFillBackground(true);
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, Colours::ToQColor(0x00808080));
    dialog.setPalette(pal);
}
