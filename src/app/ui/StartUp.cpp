#include "app/ui/StartUp.h"

#include "app/AppContext.h"
#include "app/AppState.h"
#include "app/ui/MainWindow.h"
#include "platform/Clock.h"
#include "platform/ui/QtDialogs.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int RunProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppState state;
    SettingsStore settings;
    QtDialogs dialogs;
    Clock clock;
    AppContext ctx{state, settings, dialogs, clock};
    ctx.programFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/POTORAN");
    QDir().mkpath(ctx.programFolder);
    QDir::setCurrent(ctx.programFolder);

    MainWindow w(ctx);
    ctx.main = &w;
    w.show();
    return app.exec();
}
