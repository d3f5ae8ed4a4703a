/*
 * Holds the about box's fixed texts and builds both links from them, so a shown address and its
 * target agree.
 */
#include "about/AboutInfo.h"

namespace AboutInfo {

QString ProgramVersion() { return QStringLiteral("Ver.5.9.0"); }
QString MailAddress() { return QStringLiteral("potoran@example.jp"); }
QString HomePageFirstHalf() { return QStringLiteral("https://www.example.jp/"); }
QString HomePageSecondHalf() { return QStringLiteral("potoran/"); }
QString HomePage() { return HomePageFirstHalf() + HomePageSecondHalf(); }

QUrl MailUrl()
{
    // A mailto URL has no host; the address is its path.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(MailAddress());
    return url;
}

QUrl HomePageUrl() { return QUrl(HomePage()); }

} // namespace AboutInfo
