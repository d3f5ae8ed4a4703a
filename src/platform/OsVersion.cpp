/*
 * Names a Windows version from a fixed table; the overload without arguments passes Qt's
 * running-system version through that table, or Other when not on Windows.
 */
#include "platform/OsVersion.h"

#include <QOperatingSystemVersion>

QString SystemVersionName(OsPlatform platform, int major, int minor)
{
    switch (platform) {
    case OsPlatform::Windows9x:
        if (minor == 0)
            return QStringLiteral("Windows 95");
        if (minor == 10)
            return QStringLiteral("Windows 98");
        // Any minor but 0 and 10 ends here, as 90 does; major is not looked at.
        return QStringLiteral("Windows Me");
    case OsPlatform::WindowsNT:
        if (major == 4)
            return QStringLiteral("Windows NT");
        // Returns for every 6.x, so 6.1 gives an empty string instead of reaching the minor test
        // below.
        if (major == 6)
            return minor == 0 ? QStringLiteral("Windows Vista") : QString();
        return minor == 0 ? QStringLiteral("Windows 2000") : QStringLiteral("Windows XP");
    case OsPlatform::Other: break;
    }
    return QString();
}

QString SystemVersionName()
{
    const QOperatingSystemVersion v = QOperatingSystemVersion::current();
    if (v.type() == QOperatingSystemVersion::Windows)
        return SystemVersionName(OsPlatform::WindowsNT, v.majorVersion(), v.minorVersion());
    // The zeros are not read: Other leaves the switch at once.
    return SystemVersionName(OsPlatform::Other, 0, 0);
}
