// The presentation view's speed, inside one process under Xvfb (run by
// present.sh on a 1920 x 1080 screen):
//
//   BENCH_MODE=open    how long the view takes to appear against the result
//                      window: each round opens the result window as the run
//                      does (ShowLastResult) and the view over it by its
//                      item 発表画面(&W) (F5); every second round the other
//                      way round, the view first as the run opens it after
//                      the countdown (ShowPresentationAfterRun), then the
//                      result window. Each is timed from just before its
//                      command to the end of its first paint, when the frame
//                      has been handed to the X server.
//   BENCH_MODE=reveal  the frames of a full reveal of 56 names at the
//                      quickest pace (0.2 s a desk), full screen: each frame
//                      from the timer's tick to the end of the paint that
//                      shows the new name; then a reveal ended early by Enter,
//                      its frame from the key to the end of its paint.
//
// Settings (environment): BENCH_MODE, BENCH_ROUNDS (open), BENCH_FIRST
// (result | present: which goes first in round 0), BENCH_OUT (the file the
// lines are appended to), BENCH_HOME (a folder of its own for the settings
// file).
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/ResourceIcons.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/QtDialogs.h"
#include "results/ui/PresentCommands.h"
#include "results/ui/PresentationView.h"
#include "results/ResultFile.h"
#include "results/ui/ResultCommands.h"
#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"
#include "shell/StartupLoad.h"
#include "state/AppContext.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <functional>

static void InitProbeResources() { Q_INIT_RESOURCE(potoran); }

namespace {

QString Env(const char *name, const char *fallback = "")
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString::fromUtf8(fallback) : QString::fromUtf8(v);
}

[[noreturn]] void Fail(const QString &why)
{
    std::fprintf(stderr, "bench_present: %s\n", why.toUtf8().constData());
    std::_Exit(1);
}

QElapsedTimer &Clock0()
{
    static QElapsedTimer t;
    return t;
}
double NowMs() { return double(Clock0().nsecsElapsed()) / 1e6; }

void Idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Append(const QString &line)
{
    QFile out(Env("BENCH_OUT"));
    if (!out.open(QIODevice::Append | QIODevice::Text))
        Fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    QTextStream(&out) << line << '\n';
}

// Watches the paints of one top-level window: when a paint of it (any of its
// widgets) has run and its frame has been flushed, which is done before the
// event loop takes the next posted event, painted(end) is called.
class PaintWatch : public QObject {
public:
    void arm(const QString &window, std::function<void(double)> painted)
    {
        window_ = window;
        painted_ = std::move(painted);
    }
    void disarm() { painted_ = nullptr; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || !o->isWidgetType() || !painted_ || pending_)
            return false;
        if (static_cast<QWidget *>(o)->window()->objectName() != window_)
            return false;
        pending_ = true;
        QMetaObject::invokeMethod(this, [this] {
            pending_ = false;
            if (painted_)
                painted_(NowMs());
        }, Qt::QueuedConnection);
        return false;
    }

private:
    QString window_;
    std::function<void(double)> painted_;
    bool pending_ = false;
};

PaintWatch &Watch()
{
    static PaintWatch *w = [] {
        auto *p = new PaintWatch;
        qApp->installEventFilter(p);
        return p;
    }();
    return *w;
}

// Waits until the window has been painted once; the time from t0, in ms.
double WaitPainted(const QString &window, double t0)
{
    double end = -1;
    Watch().arm(window, [&end](double t) { end = t; });
    QElapsedTimer guard;
    guard.start();
    while (end < 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        if (guard.elapsed() > 10000)
            Fail(window + QStringLiteral(" was not painted"));
    }
    Watch().disarm();
    return end - t0;
}

// A class of 56 after a run, the rules held.
void SeatClass(AppState &st)
{
    const char *family[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
                            "吉田", "山田", "佐々木", "山口"};
    const char *boys[] = {"太郎", "健太", "翔太", "大輔"};
    const char *girls[] = {"花子", "美咲", "陽菜", "結衣"};
    for (int s = 1; s <= 56; ++s) {
        const bool girl = s % 2 == 0;
        const int k = (s - 1) / 2;
        st.SeatName[s] = QString::fromUtf8(family[k % 14]) + QString::fromUtf8((girl ? girls : boys)[k / 14]);
        st.SeatSex[s] = girl ? 2 : 1;
    }
    ResultFile::CopyRunToInitial(st);
    st.RulesStatus = QStringLiteral("ルール：すべて満たしています");
}

class Probe {
public:
    Probe(AppContext &ctx) : ctx_(ctx) {}

    void open()
    {
        const int rounds = Env("BENCH_ROUNDS", "5").toInt();
        const bool presentFirst = Env("BENCH_FIRST", "result") == QLatin1String("present");
        ctx_.writeOption(Key::OptHappyo, QStringLiteral("1"));
        ctx_.writeOption(Key::OptHappyoJun, QStringLiteral("0"));
        for (int round = 0; round < rounds; ++round) {
            const bool viewFirst = presentFirst != (round % 2 == 1);
            const char *first = presentFirst ? "present" : "result";
            double resultMs = 0, presentMs = 0;
            // Each window, once painted and left to settle, goes on to the
            // next step of the round and closes.
            ctx_.modalHook = [&](QWidget &w) {
                const QString name = w.objectName();
                const double ms = WaitPainted(name, t0_);
                Idle(250);
                if (name == QLatin1String("RESULT")) {
                    resultMs = ms;
                    if (!viewFirst) {
                        QAction *item = w.findChild<QAction *>(QStringLiteral("mnuOptPresent"));
                        if (!item)
                            Fail(QStringLiteral("the result window has no 発表画面(&W)"));
                        t0_ = NowMs();
                        item->trigger();
                    }
                } else if (name == QLatin1String("HAPPYOU")) {
                    presentMs = ms;
                }
                w.close();
                Idle(250);
            };
            if (viewFirst) {
                t0_ = NowMs();
                ShowPresentationAfterRun(ctx_, nullptr);
                t0_ = NowMs();
                ShowLastResult(ctx_);
            } else {
                t0_ = NowMs();
                ShowLastResult(ctx_);
            }
            Append(QStringLiteral("mode=open round=%1 first=%2 view_first=%3 result_ms=%4 present_ms=%5")
                       .arg(round)
                       .arg(QLatin1String(first))
                       .arg(viewFirst ? 1 : 0)
                       .arg(resultMs, 0, 'f', 2)
                       .arg(presentMs, 0, 'f', 2));
        }
    }

    void reveal()
    {
        ctx_.writeOption(Key::OptHappyo, QStringLiteral("1"));
        ctx_.writeOption(Key::OptHappyoJun, QStringLiteral("1"));
        ctx_.writeOption(Key::HappyoTime, QString::number(Present::MinPaceTenths));
        for (const bool enterAfterFive : {false, true}) {
            ctx_.modalHook = [&](QWidget &w) {
                auto *view = qobject_cast<PresentationView *>(&w);
                if (!view)
                    Fail(QStringLiteral("no presentation view"));
                WaitPainted(w.objectName(), NowMs());
                Append(QStringLiteral("mode=size width=%1 height=%2").arg(view->width()).arg(view->height()));
                // Each tick of the view's timer starts a frame; its paint ends it.
                FrameTimer frames(view);
                QElapsedTimer guard;
                guard.start();
                while (!view->reveal().done()) {
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                    if (enterAfterFive && view->reveal().shownCount() == 5 && frames.idle()) {
                        frames.start(QStringLiteral("enter"));
                        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                        QApplication::sendEvent(view, &enter);
                    }
                    if (guard.elapsed() > 60000)
                        Fail(QStringLiteral("the reveal did not end"));
                }
                while (!frames.idle())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                Idle(250);
                w.close();
            };
            ShowPresentationAfterRun(ctx_, nullptr);
        }
    }

private:
    // Times the frames of a view: from a tick of its timer (or start()) to
    // the end of the paint that follows.
    class FrameTimer : public QObject {
    public:
        explicit FrameTimer(PresentationView *view) : view_(view)
        {
            view->timer()->installEventFilter(this);
            qApp->installEventFilter(this);
        }
        ~FrameTimer() override { qApp->removeEventFilter(this); }
        bool idle() const { return start_ < 0; }
        void start(const QString &kind)
        {
            kind_ = kind;
            start_ = NowMs();
        }

    protected:
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == view_->timer() && e->type() == QEvent::Timer) {
                start(QStringLiteral("tick"));
                return false;
            }
            if (e->type() == QEvent::Paint && start_ >= 0 && !pending_ && o->isWidgetType()
                && static_cast<QWidget *>(o)->window() == view_) {
                pending_ = true;
                QMetaObject::invokeMethod(this, [this] {
                    pending_ = false;
                    Append(QStringLiteral("mode=frame kind=%1 shown=%2 ms=%3")
                               .arg(kind_)
                               .arg(view_->reveal().shownCount())
                               .arg(NowMs() - start_, 0, 'f', 3));
                    start_ = -1;
                }, Qt::QueuedConnection);
            }
            return false;
        }

    private:
        PresentationView *view_;
        QString kind_;
        double start_ = -1;
        bool pending_ = false;
    };

    AppContext &ctx_;
    double t0_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    Clock0().start();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    InitProbeResources();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("POTORAN"));
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    InstallFontSubstitutions();
    QApplication::setStyle(new ProgramStyle);
    app.setWindowIcon(ProgramIcon());

    const QString home = Env("BENCH_HOME", "/tmp");
    QDir().mkpath(home + QStringLiteral("/data"));
    AppState state;
    SettingsStore settings(home + QStringLiteral("/POTORAN.ini"));
    QtDialogs dialogs;
    Clock clock;
    AppContext ctx{.state = state,
                   .settings = settings,
                   .dialogs = dialogs,
                   .clock = clock,
                   .help = nullptr,
                   .launcher = nullptr,
                   .main = nullptr,
                   .programFolder = home + QStringLiteral("/data"),
                   .modalHook = {}};
    InstallDefaultUiFont();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    RunStartupSteps(state, settings, ctx.programFolder, QSizeF(screen.width() * 15.0, screen.height() * 15.0), clock,
                    {});
    SeatClass(state);

    Probe probe(ctx);
    QTimer::singleShot(500, &app, [&] {
        if (Env("BENCH_MODE", "open") == QLatin1String("reveal"))
            probe.reveal();
        else
            probe.open();
        std::fprintf(stderr, "bench_present: accessibility %s\n", QAccessible::isActive() ? "on" : "off");
        std::fflush(stdout);
        std::_Exit(0);
    });
    return app.exec();
}
