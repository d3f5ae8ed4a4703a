#pragma once
// The system's font configuration read ahead, on a thread of its own, while
// the main thread loads Qt's platform plugin and connects to the display.
//
// fontconfig reads its configuration (the XML files under /etc/fonts and the
// lists of the font caches) the first time the program asks it anything;
// with Qt that is the first text a window measures, on the main thread, once
// the application object has connected to the display. That read is over a
// third of the main thread's work before the first window is shown, and the
// application object's construction is mostly waiting on the display, so the
// read is done meanwhile (bench/startup.sh: about 6 to 9 % of the start-up;
// the figures are in the README). Nothing the program shows or stores depends
// on it: where the thread cannot be started, Qt reads the configuration on
// the main thread as it always would.
//
// Call order, all on the main thread:
//   1. Construct the warm-up first, before the QApplication.
//   2. Call finish() before the first thing that asks Qt about fonts: the font
//      database (QFontDatabase), a font's metrics, a widget's size or text.
//      Until then nothing may ask fontconfig anything either: it is safe to
//      (fontconfig has its own locks) but it would read the configuration a
//      second time instead of waiting for the first.
//   3. The destructor finishes too, so the thread never outlives the warm-up.

#include <thread>

class StartupWarmup {
public:
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup &) = delete;
    StartupWarmup &operator=(const StartupWarmup &) = delete;

    // Waits until the configuration is read; at once when it already is.
    void finish();

private:
    std::thread thread_;
};
