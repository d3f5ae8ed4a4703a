#include "app/ui/StartUp.h"

#include "app/AppContext.h"
#include "app/AppState.h"
#include "app/StartupLoad.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Modal.h"
#include "app/ui/Quit.h"
#include "app/ui/SplashWindow.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/DesktopLauncher.h"
#include "platform/Fonts.h"
#include "platform/ResourceIcons.h"
#include "platform/Twips.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/QtDialogs.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QTranslator>

#include <condition_variable>
#include <malloc.h>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>

static void InitStartUpResources() { Q_INIT_RESOURCE(potoran); }

namespace {

// Work the first window waits for whose results Qt and fontconfig keep for the
// whole process, done on a second thread while the main thread connects to the
// display and builds the window: the font configuration (before the
// application object exists), then the list of installed fonts, the look-up
// of the default font (its Windows name is not installed, so Qt asks
// fontconfig for the families that stand in for it), and the
// image-format plugins the toolbars' standard icons load. Nothing the program
// shows or stores depends on which thread did this; the main thread would
// otherwise do the same work itself, the first time it measures a text.
class StartupWarmup {
public:
    StartupWarmup()
    {
        // A stack of its own, unmapped when the thread is done: the pages the
        // font configuration's parser touched would otherwise stay with the
        // idle program in the C library's cache of thread stacks.
        // Its lowest page is left inaccessible, so that an overflow faults
        // instead of writing into whatever lies below.
        stack_ = mmap(nullptr, kGuardBytes + kStackBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (stack_ == MAP_FAILED) {
            stack_ = nullptr;
            return; // no warm-up: the main thread does the work as it comes
        }
        mprotect(stack_, kGuardBytes, PROT_NONE);
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        pthread_attr_setstack(&attr, static_cast<char *>(stack_) + kGuardBytes, kStackBytes);
        started_ = pthread_create(&thread_, &attr, [](void *self) -> void * {
            static_cast<StartupWarmup *>(self)->run();
            return nullptr;
        }, this) == 0;
        pthread_attr_destroy(&attr);
    }
    ~StartupWarmup() { finish(); }
    StartupWarmup(const StartupWarmup &) = delete;
    StartupWarmup &operator=(const StartupWarmup &) = delete;

    // The application object exists and the font substitutions are installed.
    void applicationReady() { release(true); }

    // Waits for the thread; without applicationReady() it stops after the
    // font configuration.
    void finish()
    {
        release(false);
        if (started_) {
            pthread_join(thread_, nullptr);
            started_ = false;
        }
        if (stack_) {
            munmap(stack_, kGuardBytes + kStackBytes);
            stack_ = nullptr;
        }
    }

private:
    void release(bool ready)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (released_)
                return;
            released_ = true;
            ready_ = ready;
        }
        wake_.notify_one();
    }

    void run()
    {
        PreloadFontConfiguration();
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return released_; });
            if (!ready_)
                return;
        }
        // The fonts first: the window's layout waits for them the longest.
        // Texts of the scripts the main window shows in its default font:
        // half-width katakana, kanji and hiragana, brackets, digits.
        PreloadFontTables({QStringLiteral("ﾌｧｲﾙ(&F) ﾃﾞｰﾀ管理(&M) 過去ﾛｸﾞ(&L) ｵﾌﾟｼｮﾝ(&O) ﾍﾙﾌﾟ(&H)"),
                           QStringLiteral("ﾌｧｲﾙ(F) から「名簿の新規作成(N)」又は「名簿を開く(O)...」を選択して下さい"),
                           QStringLiteral("2007/01/05 午前 09:05")});
        // Reading a PNG without naming its format has Qt ask every installed
        // image plugin whether it reads it, which loads them all (when the
        // toolbar has not had them loaded yet).
        QImageReader probe(QStringLiteral(":/icons/new.png"));
        (void)probe.canRead();
    }

    // Enough for fontconfig's parser and Qt's text shaping; only the pages
    // used take memory.
    static constexpr size_t kStackBytes = 4 * 1024 * 1024;
    static constexpr size_t kGuardBytes = 64 * 1024;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    bool ready_ = false;
    void *stack_ = nullptr;
    pthread_t thread_{};
    bool started_ = false;
};

} // namespace

QSizeF ScreenSizeTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSizeF(0, 0);
    const QSize px = screen->size();
    return QSizeF(Twips::FromPx(px.width()), Twips::FromPx(px.height()));
}

void PrepareProgramFolder(AppContext &ctx)
{
    const DataFolder::Prepared prepared = DataFolder::Prepare(ctx.programFolder);
    if (!prepared.ok)
        ctx.dialogs.message(nullptr, prepared.message, QStringLiteral("ぽとらん君"), MsgIcon::Error, MsgButtons::Ok);
}

void RunStartup(AppContext &ctx, const QSizeF &screenTwips)
{
    RunStartupSteps(ctx.state, ctx.settings, ctx.programFolder, screenTwips, ctx.clock, [&ctx] {
        SplashWindow splash;
        ShowModal(ctx, splash);
    });
}

int RunProgram(int argc, char **argv)
{
    // The program takes no arguments: none reach Qt either, so nothing typed
    // after the program's name can change its style, platform or anything else.
    (void)argc;
    StartupWarmup warmup;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app.setApplicationName(QStringLiteral("POTORAN"));
    InitStartUpResources();
    // The whole interface is Japanese, so the standard dialogs speak it too.
    // The default locale, the font substitutions and the default font are
    // settled before the warm-up thread goes on, as Qt wants them set before
    // other threads use them.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    InstallFontSubstitutions();
    InstallDefaultUiFont();
    warmup.applicationReady();
    app.setWindowIcon(ProgramIcon());

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);

    AppState state;
    SettingsStore settings;
    QtDialogs dialogs;
    Clock clock;
    HelpViewer help;
    DesktopLauncher launcher;
    // The chooser and the modal hook keep their own defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    AppContext ctx{.state = state, .settings = settings, .dialogs = dialogs, .clock = clock, .help = &help, .launcher = &launcher};
#pragma GCC diagnostic pop
    ctx.programFolder = DataFolder::DefaultPath();

    PrepareProgramFolder(ctx);
    RunStartup(ctx, ScreenSizeTwips());

    MainWindow w(ctx);
    ctx.main = &w;
#ifndef QT_NO_SESSIONMANAGER
    // Logging off or shutting down asks the same question as the close box.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &w, [&ctx, &w](QSessionManager &manager) {
        if (!manager.allowsInteraction())
            return;
        const bool end = ConfirmQuit(ctx, &w, true);
        manager.release();
        if (end)
            EndProgram(&w);
        else
            manager.cancel();
    });
#endif
    w.show();
    // Once the window is up: the warm-up thread has finished, and the memory
    // start-up used and freed (the pictures while they were decoded, that
    // thread's font engines, the font configuration's parse) goes back to the
    // system before the first paint, instead of staying with the idle program.
    QTimer::singleShot(0, &w, [&warmup] {
        warmup.finish();
        malloc_trim(0);
    });
    const int result = app.exec();
    warmup.finish(); // before the application object goes
    return result;
}
