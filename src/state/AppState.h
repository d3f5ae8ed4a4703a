#pragma once
// The application state: one record that every window works on. It is made
// in main (or by a test) and reached through AppContext; there is no global.

#include "settings/Settings.h"

#include <QString>
#include <array>

struct AppState {
    using TextArray = std::array<QString, 58>; // 1..56 used
    using IntArray = std::array<qint16, 58>;   // 1..56 used

    // Identity and fixed values.
    QString AppTitle = QStringLiteral("POTORAN");
    QString HelpPath;
    qint16 XpExtraHeight = 120;
    std::array<qint16, 3> NameFontSize{14, 11, 9};

    // Roster.
    qint16 MemberCount = 0;
    TextArray MemberName;
    IntArray MemberSex{};
    QString RosterPath;
    qint16 RosterModified = 0;
    qint16 RosterFromFile = 0;
    qint16 RosterEmpty = 0;
    // The roster file the roster in memory was read from or last saved to,
    // kept when the roster editor forgets RosterPath on closing: the run
    // finds the roster's seat rules beside it. "" for a roster never saved.
    QString RosterInUse;

    // Seat conditions: "" free, "-" empty seat, else the fixed member's name.
    TextArray CondName;
    IntArray CondSex{};

    // Seating of the last run and the initial copy shown by the result window.
    TextArray SeatName;
    IntArray SeatSex{};
    TextArray InitSeatName;
    IntArray InitSeatFlag{}; // 0 male or vacant, 1 female
    QString CurrentResultName;
    // What the last run's seating says about the roster's seat rules, for the
    // result window's status panel; "" when no rule was set.
    QString RulesStatus;
    // The last random run's draw number, six digits; "" after a run in
    // number order.
    QString DrawNumber;
    QString ResultSaveName;
    std::array<QString, 16> LogList; // 1..15 used

    // File commands and menus of the main window.
    std::array<QString, 5> Rireki;
    qint16 RecentMenuCount = 0;
    qint16 LogMenuCount = 0;
    QString RenameSource;

    // Status bar texts.
    QString StatusDate;
    QString StatusTime;

    // Set by the checks: 1 error found, 0 passed.
    qint16 CheckFailed = 0;

    // Main-window appearance (0x00BBGGRR colours).
    quint32 TitleForeColor = 0;
    quint32 TitleShadeColor = 0;
    qint16 GradRed = 0;
    qint16 GradGreen = 0;
    qint16 GradBlue = 0;

    // Every option and window position, as text exactly as stored, under its
    // key: Key::OptWait, Key::OptHCol(2), Key::Koma(0), Key::S_Left, ...
    Settings options;

    static QString Indexed(const QString &stem, int index)
    {
        return stem + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    }

    static void Clear(TextArray &a) { a.fill(QString()); }
    static void Clear(IntArray &a) { a.fill(0); }
};
