#include "state/ui/WindowFrame.h"

#include "platform/Clock.h"
#include "platform/Twips.h"
#include "platform/ui/SpokenText.h"
#include "state/AppContext.h"
#include "state/StatusTexts.h"
#include "state/WindowPlace.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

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

} // namespace

StatusClock::StatusClock(AppContext &ctx, QLabel *datePanel, QLabel *timePanel, QObject *parent)
    : QObject(parent), ctx_(ctx), date_(datePanel), time_(timePanel), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(ClockIntervalMs);
    connect(timer_, &QTimer::timeout, this, &StatusClock::refresh);
}

void StatusClock::start()
{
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
    const QRect area = screen ? screen->geometry() : QRect();
    const QPointF topLeft = WindowTopLeft(ctx.state, prefix, QSizeF(Twips::FromPx(area.width()), Twips::FromPx(area.height())),
                                          QSizeF(Twips::FromPx(window.width()), Twips::FromPx(window.height())),
                                          QPointF(Twips::FromPx(area.x()), Twips::FromPx(area.y())));
    window.move(Twips::ToPx(topLeft.x()), Twips::ToPx(topLeft.y()));
}

void StoreWindowPlace(AppContext &ctx, const QWidget &window, char prefix, bool alsoInMemory)
{
    StoreWindowPosition(ctx, prefix, Twips::FromPx(window.y()), Twips::FromPx(window.x()), alsoInMemory);
}

void CentreOnScreen(QWidget &window)
{
    if (const QScreen *screen = ScreenOf(window))
        window.move(CentredTopLeft(screen->geometry(), window.size()));
}
