#pragma once
// The options of the presentation view HAPPYOU (発表画面), read and written in
// one place (section "CountDown"): the settings dialog shows them, the run
// and the view follow them.

#include "settings/KeyTable.h"

#include <QString>
#include <functional>

class Settings;

namespace Present {

// The options of the view, read in one place (section "CountDown").
struct Options {
    bool afterRun = false;    // OptHappyo: open the view right after the countdown
    bool reveal = false;      // OptHappyoJun: there, one desk at a time
    bool randomOrder = false; // OptHappyoRnd: in random order, not front row first
    int paceTenths = 5;       // HappyoTime: tenths of a second per desk, 2..20
    int screen = 0;           // HappyoScreen: 0 automatic, n screen n
    bool operator==(const Options &) const = default;
};
constexpr int MinPaceTenths = 2;
constexpr int MaxPaceTenths = 20;

Options ReadOptions(const Settings &options);
// Writes the keys of the options that differ from those the in-memory texts
// give, so that a settings file gets the view's keys only once the teacher
// changes them.
void SaveOptions(const Settings &options, const Options &o,
                 const std::function<void(const SettingKey &, const QString &)> &write);
// The pace as milliseconds per desk, 200..2000.
int PaceMs(const Options &o);

} // namespace Present
