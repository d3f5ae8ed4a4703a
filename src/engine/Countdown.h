#pragma once
// The countdown before a run: how many pictures it shows, which picture each
// one-second tick shows, and how big the picture is.

#include <QRect>
#include <QSize>
#include <QString>

namespace Countdown {

// CountdownStep at load: 11 - N for N = 1..10, 0 for N = 0. The number of
// pictures N is WaitTime held to 0..10 (Settings::inRange): text that is not
// a number reads as 0, and numbers outside the range are clamped, since the
// step counter has no step to start from for them.
qint16 StartStep(int pictureCount);

struct Tick {
    bool close = false; // this tick closes the window
    int picture = -1;   // otherwise the index n of Koma(n) to show
    qint16 nextStep = 0;
};
// What the tick with the counter at `step` does.
Tick NextTick(qint16 step);

// The picture area by OptWsize, in pixels: "0" 640 x 480, "1" 800 x 600,
// "2" 1024 x 768, anything else the right and bottom of the desktop work area.
QSize PictureSize(const QString &optWsize, const QRect &workArea);

} // namespace Countdown
