#pragma once
// What the about box shows and where its two links lead. The publisher's
// addresses belong to the program, not to the settings.

#include <QString>
#include <QUrl>

namespace AboutInfo {
QString ProgramVersion();    // "Ver.5.9.0"
QString MailAddress();       // the publisher's contact mail address
QString HomePageFirstHalf(); // the home-page address, split over two labels
QString HomePageSecondHalf();
QString HomePage(); // both halves together
QUrl MailUrl();     // mailto: link for a new message to the publisher
QUrl HomePageUrl();
} // namespace AboutInfo
