#include "shell/ui/StartUp.h"

#include "datamgmt/DataOps.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/DesktopLauncher.h"
#include "platform/Fonts.h"
#include "platform/ResourceIcons.h"
#include "platform/SafeWrite.h"
#include "platform/Twips.h"
#include "platform/ui/FrameBars.h"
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
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSessionManager>
#include <QTranslator>

static void InitStartUpResources() { Q_INIT_RESOURCE(potoran); }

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
    // What a copy of the program killed in a save, a rename or a delete left
    // behind, before this start: in this order, as RepairRulesPairs says.
    const qint64 started = FileClockNow();
    DataOps::RepairRulesPairs(ctx.programFolder, started);
    RemoveStaleTemporaries(ctx.programFolder, started);
    const DataFolder::Prepared prepared = DataFolder::Prepare(ctx.programFolder);
    ctx.programFolderUsable = prepared.usable;
    if (!prepared.ok)
        ctx.dialogs.message(nullptr, prepared.message, QStringLiteral("ぽとらん君"), MsgIcon::Error, MsgButtons::Ok);
}

void ReportUnkeptSettings(AppContext &ctx)
{
    if (ctx.settings.keepProblem() == SettingsStore::KeepProblem::None)
        return;
    ctx.dialogs.message(nullptr, SettingsStore::CannotKeepMessage(ctx.settings.folder()), QStringLiteral("ぽとらん君"),
                        MsgIcon::Error, MsgButtons::Ok);
}

void RunStartup(AppContext &ctx, const QSizeF &screenTwips)
{
    RunStartupSteps(ctx.state, ctx.settings, ctx.programFolder, screenTwips, ctx.clock, [&ctx] {
        SplashWindow splash;
        ShowModal(ctx, splash);
    });
}

void SetUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("POTORAN"));
    // The desktop entry the windows belong to (potoran.desktop): a Wayland
    // desktop finds the task bar's icon and name by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("potoran"));
    // The whole interface is Japanese, so the standard dialogs speak it too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    InstallFontSubstitutions();
    InstallProgramStyle();
    QApplication::setWindowIcon(ProgramIcon());
}

int RunProgram(int argc, char **argv)
{
    // The menus stay in the window, as the program has always shown them,
    // also on a desktop that offers a menu bar of its own; Qt need not ask
    // the session bus for one either.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    InitStartUpResources();
    // Qt takes its own options (-style, -platform, -reverse, -display, ...)
    // out of the command line. The program has none of its own: whatever
    // text is left is ignored.
    QApplication app(argc, argv);
    SetUpApplication();

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);
    // Alt with a letter opens a menu or does nothing; it never types.
    KeepAccessKeysOutOfBoxes();

    AppState state;
    SettingsStore settings;
    QtDialogs dialogs;
    Clock clock;
    HelpViewer help;
    DesktopLauncher launcher;
    // The chooser and the modal hook keep their own defaults.
    AppContext ctx{.state = state,
                   .settings = settings,
                   .dialogs = dialogs,
                   .clock = clock,
                   .help = &help,
                   .launcher = &launcher};
    ctx.programFolder = DataFolder::DefaultPath();

    InstallDefaultUiFont();
    PrepareProgramFolder(ctx);
    ReportUnkeptSettings(ctx);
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
    return app.exec();
}
