#include "platform/StartupWarmup.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace {

// A thread doing work, or none where it cannot be started: the main thread
// then does that work itself when it comes to it.
std::thread Start(void (*work)())
{
    try {
        return std::thread(work);
    } catch (const std::system_error &) {
        return std::thread();
    }
}

} // namespace

StartupWarmup::StartupWarmup() : thread_(Start([] { FcInit(); })) {}

StartupWarmup::~StartupWarmup() { finish(); }

void StartupWarmup::applicationReady()
{
    finish();
    thread_ = Start([] { (void)QDBusConnection::sessionBus(); });
}

void StartupWarmup::finish()
{
    if (thread_.joinable())
        thread_.join();
}
