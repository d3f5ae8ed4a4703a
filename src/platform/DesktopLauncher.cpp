/*
 * Answers the Launcher calls with Qt's desktop and process functions, turning away an empty
 * program name or an invalid address first.
 */
#include "platform/DesktopLauncher.h"

#include "platform/DiskNames.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

QString DesktopLauncher::findOnPath(const QString &program) const
{
    if (program.isEmpty())
        return QString();
    return QStandardPaths::findExecutable(program);
}

bool DesktopLauncher::fileExists(const QString &path) const
{
    {
        return DiskExists(path);
    }
}

bool DesktopLauncher::startDetached(const QString &program)
{
    if (program.isEmpty())
        return false;
    // program is taken whole as one executable, so spaces in it do not split off arguments.
    return QProcess::startDetached(program, QStringList());
}

bool DesktopLauncher::openUrl(const QUrl &url) { return url.isValid() && QDesktopServices::openUrl(url); }
