#pragma once
// Start-up: the steps that fill the application state from the settings
// store before the main window opens. Plain functions over the state and the
// store, so that they run without a screen.

#include <QSizeF>
#include <QString>
#include <functional>

struct AppState;
class Clock;
struct KeySpec;
class SettingsStore;

// Reads one key, applies its start-up rule (writing the default to the store
// where the rule says so) and puts the result into state.options.
QString LoadKey(AppState &state, SettingsStore &store, const KeySpec &spec);

// The centred defaults of the window positions for a screen of the given size
// in twips: (width - 12000) / 2 and (height - 9000) / 2, fractions kept.
double DefaultLeft(const QSizeF &screenTwips);
double DefaultTop(const QSizeF &screenTwips);

// Reads OptLogo (storing "1" when it is empty); true when the splash is to be shown.
bool SplashWanted(AppState &state, SettingsStore &store);

// Loads every option and window position in start-up order, derives the
// main-window appearance from OptMColor and reads Maing under scheme "4".
void LoadOptions(AppState &state, SettingsStore &store, const QSizeF &screenTwips);

// Steps 2 to 8 of start-up: the fixed values, HelpPath, the splash (through
// showSplash, called only when OptLogo is "1"), the options, the roster flags,
// the status texts and the fixed sizes.
void RunStartupSteps(AppState &state, SettingsStore &store, const QString &programFolder,
                     const QSizeF &screenTwips, const Clock &clock, const std::function<void()> &showSplash);
