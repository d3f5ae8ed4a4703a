#include "shell/ui/StartUp.h"

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/DesktopLauncher.h"
#include "platform/Fonts.h"
#include "platform/ResourceIcons.h"
#include "platform/Twips.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/QtDialogs.h"
#include "settings/SettingsStore.h"
#include "shell/StartupLoad.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/Quit.h"
#include "shell/ui/SplashWindow.h"
#include "state/AppContext.h"
#include "state/AppState.h"
#include "state/ui/Modal.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QTranslator>

#include <condition_variable>
#include <memory>
#include <malloc.h>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>

static void InitStartUpResources() { Q_INIT_RESOURCE(potoran); }

namespace {

// Work the first window waits for, done on a second thread while the main
// thread connects to the display and builds the window: the pictures of the
// program icon and the toolbar (decoded with libpng, before the application
// object exists), the font configuration (likewise), then, once the
// application object exists, Qt's list of installed fonts and the connection
// to the desktop's session bus, which the first text a window sets waits for
// (Qt's accessibility bridge asks the bus whether a screen reader listens).
// Nothing the program shows or stores depends on which thread did this; the
// main thread would otherwise do the same work itself when it gets there, and
// where the helper is not done yet it waits for it.
class StartupWarmup {
public:
    explicit StartupWarmup(const QStringList &pictures) : pictures_(std::make_unique<PngPreload>(pictures))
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
            pictures_->cancel(); // no warm-up: the main thread does the work as it comes
            return;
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
        if (!started_)
            pictures_->cancel();
    }
    ~StartupWarmup() { finish(); }
    StartupWarmup(const StartupWarmup &) = delete;
    StartupWarmup &operator=(const StartupWarmup &) = delete;

    // The application object exists.
    void applicationReady() { release(true); }

    // Waits for the thread; without applicationReady() it stops after the
    // font configuration. The pictures nobody took are dropped.
    void finish()
    {
        release(false);
        if (started_) {
            pthread_join(thread_, nullptr);
            started_ = false;
        }
        pictures_.reset();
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
        // The pictures first: the main thread asks for the program icon as
        // soon as the application object exists.
        pictures_->decode();
        PreloadFontConfiguration();
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return released_; });
            if (!ready_)
                return;
        }
        PreloadFontDatabase();
        // Opened once for the whole process; without a session bus this is
        // where libdbus tries (and fails) to start one.
        (void)QDBusConnection::sessionBus();
    }

    // Enough for fontconfig's parser and libpng; only the pages used take memory.
    static constexpr size_t kStackBytes = 4 * 1024 * 1024;
    static constexpr size_t kGuardBytes = 64 * 1024;

    std::unique_ptr<PngPreload> pictures_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    bool ready_ = false;
    void *stack_ = nullptr;
    pthread_t thread_{};
    bool started_ = false;
};

} // namespace

QStringList FirstWindowPictures()
{
    QStringList files = ProgramIconFiles();
    for (const char *name : {"about", "conditions", "delete", "editor", "help", "new", "open", "quit", "run", "settings"})
        files << QStringLiteral(":/icons/%1.png").arg(QLatin1String(name));
    return files;
}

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
    ctx.programFolderUsable = prepared.usable;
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
    // The menus stay in the window, as the program has always shown them,
    // also on a desktop that offers a menu bar of its own; Qt need not ask
    // the session bus for one either.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    InitStartUpResources();
    StartupWarmup warmup(FirstWindowPictures());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    app.setApplicationName(QStringLiteral("POTORAN"));
    // The whole interface is Japanese, so the standard dialogs speak it too.
    // The default locale and the font substitutions are settled before the
    // warm-up thread goes on, as Qt wants them set before other threads use
    // them.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    InstallFontSubstitutions();
    warmup.applicationReady();
    QApplication::setStyle(new ProgramStyle);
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

    // Here rather than with the substitutions: choosing the stand-in needs
    // the list of installed fonts, which the warm-up thread has been filling
    // meanwhile.
    InstallDefaultUiFont();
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
