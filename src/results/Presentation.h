#pragma once
// The presentation view HAPPYOU (発表画面): a seating shown full screen on
// the projector, as the pupils see the room from their seats (the teacher's
// desk at the top, seat 1 at the front on their left), names as large as the
// desks allow, with no fixed-seat marks, flags or seat numbers. Here: what it
// shows, where everything goes on a screen of a given size, the options it
// follows and the screen it fills. The window is present/ui/PresentationView.

#include "plan/SeatPlan.h"
#include "results/ResultFile.h"
#include "settings/PresentOptions.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>

class Settings;

namespace Present {

// What the view shows.
struct Shown {
    ResultSeats seats;
    // "ルール：すべて満たしています" when the seating is the run's own and
    // every seat rule held, else "".
    QString rulesText;
    // The run's draw number as shown ("番号：042917", state/DrawNumber.h);
    // "" (and nothing shown) while the run has none.
    QString drawNumber;
};

// The rules line for a status of the result window's rules panel: shown only
// when it says that every rule held.
QString RulesLine(const QString &rulesStatus);

// What the view shows of a seating, given what the result window's rules
// panel says about it and the draw number of its run ("" for none).
Shown ShownOf(const ResultSeats &seats, const QString &rulesStatus, const QString &drawNumber = QString());

// Where everything goes on a screen of `screen` pixels.
struct Layout {
    QSizeF screen;
    std::array<QRectF, SeatPlan::SeatCount> desk; // index: seat - 1
    QRectF teacherDesk;
    QRectF numberBox;     // the draw number, bottom left
    QRectF rulesBox;      // the rules line, bottom right
    double captionPx = 0; // pixel size of the desk's caption, the number and the rules line
    bool operator==(const Layout &) const = default;
};
// options: the in-memory options. The plan is seen from the pupils' side
// whatever OptView says; the teacher's desk stands where OptKyo2 / KyoPosX
// put it in the room (the result window's plan, turned when OptView is "0"),
// and always shows. OptLay "1" widens the gap inside each pair of desks.
Layout Compute(const QSizeF &screen, const Settings &options);

// The room a name has inside its desk.
QRectF NameArea(const QRectF &desk);

// The pixel size of each seat's name (0 for an empty seat): one size for the
// whole class, the largest at which every name fits its desk on one line,
// except that a name longer than six full-width characters does not make the
// others smaller than six such characters would; such a name gets the size
// that fits it.
std::array<int, SeatPlan::SeatCount> NamePixelSizes(const QFont &face, const ResultSeats &seats, const Layout &layout);
// The largest pixel size at which `text` fits `area` on one line.
int FittingPixelSize(const QFont &face, const QString &text, const QSizeF &area);

// The screen the view fills, as an index into the screens: screen `setting`
// (1-based) when there is one; otherwise the first screen that is not the
// teacher's (the second screen when there is one), or the teacher's own.
int ChooseScreen(int setting, int screenCount, int teacherScreen);

} // namespace Present
