#include "shell/StartupLoad.h"

#include "platform/Clock.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "settings/SettingsStore.h"
#include "state/AppState.h"
#include "state/Appearance.h"
#include "state/StatusTexts.h"

namespace {

// The main window is 12000 × 9000 twips; every window starts centred for that size.
constexpr double kMainWidth = 12000;
constexpr double kMainHeight = 9000;
// The registrant list sits this far to the left of the conditions editor.
constexpr double kRegistrantListOffset = 2200;

QString PositionDefault(const AppState &state, const QString &key, const QSizeF &screen)
{
    if (key == Key::I_Left)
        return TwipsText(DefaultLeft(screen) - kRegistrantListOffset);
    if (key == Key::I_Top)
        return state.options.text(Key::C_Top); // level with the conditions editor
    if (key.endsWith(QLatin1String("_Left")))
        return TwipsText(DefaultLeft(screen));
    return TwipsText(DefaultTop(screen));
}

void LoadPosition(AppState &state, SettingsStore &store, const KeySpec &entry, const QSizeF &screen)
{
    QString v = store.ReadSetting(entry.section, entry.key);
    // A main window saved while minimised sits far off screen; it comes back centred.
    const bool mainWindow = entry.key == Key::S_Left || entry.key == Key::S_Top;
    if (mainWindow && ReadNumber(v) < 0)
        v.clear();
    if (v.isEmpty())
        v = PositionDefault(state, entry.key, screen);
    state.options.setText(SettingKey(entry.key), v);
}

} // namespace

QString LoadKey(AppState &state, SettingsStore &store, const KeySpec &entry, DefaultsToStore &toStore)
{
    QString v = store.ReadSetting(entry.section, entry.key);
    switch (entry.rule) {
    case StartRule::StoredDefault:
        if (v.isEmpty() || (!entry.replaceFrom.isEmpty() && v == entry.replaceFrom)) {
            v = entry.defaultValue;
            toStore.append({entry.section, entry.key, v});
        }
        break;
    case StartRule::InMemoryDefault:
        if (v.isEmpty())
            v = entry.defaultValue;
        break;
    case StartRule::Position:
    case StartRule::None:
    case StartRule::NotLoaded: break;
    }
    state.options.setText(SettingKey(entry.key), v);
    return v;
}

double DefaultLeft(const QSizeF &screenTwips) { return (screenTwips.width() - kMainWidth) / 2; }
double DefaultTop(const QSizeF &screenTwips) { return (screenTwips.height() - kMainHeight) / 2; }

bool SplashWanted(AppState &state, SettingsStore &store, DefaultsToStore &toStore)
{
    const KeySpec *logo = FindKey(Key::OptLogo);
    return LoadKey(state, store, *logo, toStore) == QLatin1String("1");
}

void LoadOptions(AppState &state, SettingsStore &store, const QSizeF &screenTwips, DefaultsToStore &toStore)
{
    for (const KeySpec &entry : SettingKeys()) {
        if (entry.key == Key::OptLogo || entry.rule == StartRule::NotLoaded)
            continue; // read before the splash / by its own window
        if (entry.key == Key::Maing) {
            if (state.options.is(Key::OptMColor, 4))
                LoadKey(state, store, entry, toStore);
            continue;
        }
        if (entry.rule == StartRule::Position) {
            LoadPosition(state, store, entry, screenTwips);
            continue;
        }
        const QString v = LoadKey(state, store, entry, toStore);
        // Only the five recent-list keys are looked at closer: building their
        // names for each of the some hundred and fifty keys was most of the
        // time a start took.
        if (entry.key.startsWith(QLatin1String("Rireki(")))
            for (int n = 0; n < int(state.Rireki.size()); ++n)
                if (entry.key == Key::Rireki(n))
                    state.Rireki[n] = v;
        if (entry.key == Key::OptMColor)
            ApplyColourScheme(state, v);
    }
}

void RunStartupSteps(AppState &state, SettingsStore &store, const QString &programFolder, const QSizeF &screenTwips,
                     const Clock &clock, const std::function<void()> &showSplash)
{
    state.AppTitle = QStringLiteral("POTORAN");
    // Linux paths use "/"; the help file sits in the program folder either way.
    state.HelpPath = programFolder + QStringLiteral("/POTORAN.HLP");
    DefaultsToStore defaults;
    if (SplashWanted(state, store, defaults) && showSplash)
        showSplash();
    LoadOptions(state, store, screenTwips, defaults);
    // A first start supplies some eighty defaults: one rewrite of the file
    // instead of one each.
    store.WriteSettings(defaults);
    state.RosterEmpty = 0;
    state.RosterFromFile = 0;
    BuildStatusTexts(state, clock.now());
    state.XpExtraHeight = 120;
    state.NameFontSize = {14, 11, 9};
}
