/*
 * Translates between the presentation options and their setting texts. Reading and saving apply
 * the same limits, so SaveOptions can compare the new options with a fresh reading and pass only
 * real differences to the caller's write function. Nothing is kept between calls.
 */
#include "settings/PresentOptions.h"

#include "settings/NumberReading.h"
#include "settings/Settings.h"

#include <algorithm>

namespace Present {

namespace {

QString TickText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

Options ReadOptions(const Settings &options)
{
    Options o;
    o.afterRun = options.on(Key::OptHappyo);
    o.reveal = options.on(Key::OptHappyoJun);
    o.randomOrder = options.on(Key::OptHappyoRnd);
    // A missing pace is the default start-up gives it.
    const QString pace = options.text(Key::HappyoTime);
    // Only an empty text takes the default. Junk reads as 0 and is raised to 2, and "50" is
    // lowered to 20.
    o.paceTenths = std::clamp(ReadInt(pace.isEmpty() ? DefaultOf(Key::HappyoTime) : pace), MinPaceTenths,
                              MaxPaceTenths);
    // Negative numbers become 0, the automatic choice; no upper limit is applied here.
    o.screen = std::max(0, ReadInt(options.text(Key::HappyoScreen)));
    return o;
}

void SaveOptions(const Settings &options, const Options &o,
                 const std::function<void(const SettingKey &, const QString &)> &write)
{
    const Options now = ReadOptions(options);
    if (o.afterRun != now.afterRun)
        write(Key::OptHappyo, TickText(o.afterRun));
    if (o.reveal != now.reveal)
        write(Key::OptHappyoJun, TickText(o.reveal));
    if (o.randomOrder != now.randomOrder)
        write(Key::OptHappyoRnd, TickText(o.randomOrder));
    // Limited before the comparison, so a pace of 50 counts as unchanged when 20 is in force.
    const int pace = std::clamp(o.paceTenths, MinPaceTenths, MaxPaceTenths);
    if (pace != now.paceTenths)
        write(Key::HappyoTime, QString::number(pace));
    const int screen = std::max(0, o.screen);
    if (screen != now.screen)
        write(Key::HappyoScreen, QString::number(screen));
}

// Clamped again because the struct may be filled without ReadOptions; 5 gives 500 ms.
int PaceMs(const Options &o) { return std::clamp(o.paceTenths, MinPaceTenths, MaxPaceTenths) * 100; }

} // namespace Present
