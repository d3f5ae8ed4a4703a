#pragma once
// A fresh application context for one test: a temporary folder that serves
// as the program folder (made the current directory) and holds the settings
// file, scripted dialogs, a fixed clock and the recording doubles.

#include "Fakes.h"
#include "ScriptedDialogs.h"
#include "platform/Clock.h"
#include "settings/SettingsStore.h"
#include "state/AppContext.h"
#include "state/AppState.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

// The chooser, the program folder and the modal hook keep their own defaults.
struct TestContext {
    TestContext()
        : settings(dir.path() + QStringLiteral("/config/POTORAN.ini")),
          clock(QDateTime(QDate(2007, 1, 5), QTime(9, 5))), ctx{.state = state,
                                                                .settings = settings,
                                                                .dialogs = dialogs,
                                                                .clock = clock,
                                                                .help = &help,
                                                                .launcher = &launcher,
                                                                .main = &main,
                                                                .programFolder = {},
                                                                .modalHook = {}}
    {
        QDir().mkpath(dataPath());
        ctx.programFolder = dataPath();
        previousDir = QDir::currentPath();
        QDir::setCurrent(dataPath());
    }
#pragma GCC diagnostic pop
    ~TestContext() { QDir::setCurrent(previousDir); }

    QString dataPath() const { return dir.path() + QStringLiteral("/data"); }
    QString path(const QString &name) const { return dataPath() + QLatin1Char('/') + name; }

    QTemporaryDir dir;
    AppState state;
    SettingsStore settings;
    ScriptedDialogs dialogs;
    FixedClock clock;
    FakeHelp help;
    FakeLauncher launcher;
    FakeMainOps main;
    AppContext ctx;
    QString previousDir;
};
