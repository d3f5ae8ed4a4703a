#pragma once
// Start-up: the steps that fill the application state from the settings
// store before the main window opens. Plain functions over the state and the
// store, so that they run without a screen.

#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>

struct AppState;
class Clock;
struct KeySpec;
class SettingsStore;
struct SettingWrite;

// The defaults start-up is to store, gathered as the keys are read and
// written in one go once every key is loaded.
using DefaultsToStore = QList<SettingWrite>;

// Reads one key, applies its start-up rule (adding the default to toStore
// where the rule says to store it) and puts the result into state.options.
QString LoadKey(AppState &state, SettingsStore &store, const KeySpec &entry, DefaultsToStore &toStore);

// The centred defaults of the window positions for a screen of the given size
// in twips: (width - 12000) / 2 and (height - 9000) / 2, fractions kept.
double DefaultLeft(const QSizeF &screenTwips);
double DefaultTop(const QSizeF &screenTwips);

// Reads OptLogo ("1" to be stored when it is empty); true when the splash is to be shown.
bool SplashWanted(AppState &state, SettingsStore &store, DefaultsToStore &toStore);

// Loads every option and window position in start-up order, derives the
// main-window appearance from OptMColor and reads Maing under scheme "4".
void LoadOptions(AppState &state, SettingsStore &store, const QSizeF &screenTwips, DefaultsToStore &toStore);

// Steps 2 to 8 of start-up: the fixed values, HelpPath, the splash (through
// showSplash, called only when OptLogo is "1"), the options, the roster flags,
// the status texts and the fixed sizes. The defaults the loading supplies are
// stored with one rewrite of the settings file (a failure to write is
// dropped; the state holds them all the same).
void RunStartupSteps(AppState &state, SettingsStore &store, const QString &programFolder, const QSizeF &screenTwips,
                     const Clock &clock, const std::function<void()> &showSplash);
