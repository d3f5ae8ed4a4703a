#pragma once
// Start-up work whose result the whole process shares, done on a second
// thread while the main thread waits for the display: first the system's font
// configuration, then the connection to the desktop's session bus.
//
// fontconfig reads its configuration (the XML files under /etc/fonts and the
// lists of the font caches) the first time the program asks it anything;
// with Qt that is the first text a window measures, on the main thread, once
// the application object has connected to the display. That read is over a
// third of the main thread's work before the first window is shown, and the
// application object's construction is mostly waiting on the display, so the
// read is done meanwhile. The session bus is opened once for the whole
// process at the first text a window sets (Qt's accessibility bridge asks it
// whether a screen reader listens); without a session bus, that is where
// libdbus tries to start one, and the main thread waits for it. Together they
// save the start-up 5 to 9 % (bench/startup.sh; the figures are in the
// README). Nothing the program shows or stores depends on which thread did the
// work: where a thread cannot be started, the main thread does it when it
// comes to it, as it would without the warm-up.
//
// Call order, all on the main thread:
//   1. Construct the warm-up first, before the QApplication.
//   2. Call applicationReady() as soon as the QApplication exists and the
//      default locale is set (Qt wants QLocale::setDefault before other
//      threads start), and before the first thing that asks Qt about fonts
//      (QFontDatabase, a font's metrics, a widget's size or text): it waits
//      for the font configuration. Until then nothing may ask fontconfig
//      anything either: it is safe to (fontconfig has its own locks) but it
//      would read the configuration a second time instead of waiting for it.
//   3. Call finish() (or let the destructor do it) before the QApplication
//      goes: the second thread uses Qt's D-Bus module, which needs it.
#include <thread>

class StartupWarmup {
public:
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup &) = delete;
    StartupWarmup &operator=(const StartupWarmup &) = delete;

    // The application object exists: waits for the font configuration, then
    // opens the session bus on a thread of its own.
    void applicationReady();

    // Waits until the running thread is done; at once when none runs.
    void finish();

private:
    std::thread thread_;
};
