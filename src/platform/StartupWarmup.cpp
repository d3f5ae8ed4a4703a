#include "platform/StartupWarmup.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

StartupWarmup::StartupWarmup()
{
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread: Qt reads the configuration itself when it first needs it.
    }
}

StartupWarmup::~StartupWarmup() { finish(); }

void StartupWarmup::finish()
{
    if (thread_.joinable())
        thread_.join();
}
