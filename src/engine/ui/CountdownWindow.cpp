#include "engine/ui/CountdownWindow.h"

#include "engine/Countdown.h"
#include "platform/Fonts.h"
#include "platform/OutsidePicture.h"
#include "platform/ui/SpokenText.h"
#include "settings/KeyTable.h"
#include "state/AppContext.h"
#include "state/ui/WindowFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

CountdownWindow::CountdownWindow(AppContext &ctx, QWidget *parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint), ctx_(ctx)
{
    setObjectName(QStringLiteral("WAIT"));
    // A window system draws no border without a title bar, so the window
    // draws its own: a thin black line, fixed (the window is never resized
    // or maximised). It lies inside the window's size, as every window's
    // frame does; the picture fills what is inside it.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAccessibleName(QStringLiteral("カウントダウン"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setCursor(Qt::WaitCursor);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAccessibleName(QStringLiteral("カウントダウンの絵"));
    picture_->setScaledContents(true);

    number_ = new QLabel(this);
    number_->setObjectName(QStringLiteral("Label1"));
    number_->setAccessibleName(QStringLiteral("番号"));
    number_->setAlignment(Qt::AlignCenter);
    number_->setAutoFillBackground(true);
    QPalette numberPal = number_->palette();
    numberPal.setColor(QPalette::Window, Qt::white);
    numberPal.setColor(QPalette::WindowText, Qt::black);
    number_->setPalette(numberPal);
    number_->hide();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    // Each picture stands for a second of the count: a coarse timer may fire
    // up to 5 % early on every tick, so a ten-picture countdown could end
    // half a second short. A precise timer never fires before its second is up.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &CountdownWindow::tick);

    step_ = Countdown::StartStep(ctx_.state.options.inRange(Key::WaitTime));
}

void CountdownWindow::prepare()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    QRect workArea(0, 0, 640, 480);
    QRect screenArea = workArea;
    if (screen) {
        screenArea = screen->geometry();
        workArea = screen->availableGeometry().translated(-screenArea.topLeft());
    }
    const QSize size = Countdown::PictureSize(ctx_.state.options.text(Key::OptWsize), workArea);
    setFixedSize(size);
    picture_->setGeometry(contentsRect());
    placeNumber();
    CentreOnScreen(*this);
    timer_->start();
}

void CountdownWindow::showNumber(const QString &caption)
{
    SetShownText(number_, caption);
    number_->setVisible(!caption.isEmpty());
    placeNumber();
}

void CountdownWindow::placeNumber()
{
    // A band an eighth of the picture high along its bottom, the digits as
    // large as it allows.
    const QRect area = contentsRect();
    const int band = std::max(1, area.height() / 8);
    number_->setGeometry(area.left(), area.bottom() + 1 - band, area.width(), band);
    QFont f = WindowsFont(QStringLiteral("ＭＳ ゴシック"));
    f.setPixelSize(std::max(1, band * 3 / 4));
    f.setBold(true);
    number_->setFont(f);
    number_->raise();
}

void CountdownWindow::tick()
{
    const Countdown::Tick t = Countdown::NextTick(step_);
    if (t.close) {
        timer_->stop();
        closing_ = true;
        close();
        return;
    }
    // A missing file, one that is not a picture, or one that is refused (a
    // pipe, a device, a giant file) leaves the last picture on screen for
    // this second; the count goes on.
    const QString file = ctx_.state.options.text(Key::Koma(t.picture));
    const QImage image = ReadOutsidePicture(file);
    if (!image.isNull()) {
        picture_->setPixmap(QPixmap::fromImage(image));
        shownFile_ = file;
    }
    step_ = t.nextStep;
}

void CountdownWindow::closeEvent(QCloseEvent *event)
{
    // Only the countdown itself closes the window: a close asked for from
    // outside (the window system, Alt+F4) would start the run early.
    if (!closing_) {
        event->ignore();
        return;
    }
    timer_->stop();
    QFrame::closeEvent(event);
}
