#pragma once
#include "platform/Services.h"

// Starts programs and opens addresses through the desktop. A program is
// started directly, never through a shell, so a path from the settings cannot
// carry a command of its own.
class DesktopLauncher : public Launcher {
public:
    QString findOnPath(const QString &program) const override;
    bool fileExists(const QString &path) const override;
    bool startDetached(const QString &program) override;
    bool openUrl(const QUrl &url) override;
};
