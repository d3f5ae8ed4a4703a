#pragma once
// The countdown before a run: how many pictures it shows, which picture each
// one-second tick shows, and how big the picture is.

#include <QRect>
#include <QSize>
#include <QString>

namespace Countdown {

// WaitTime as the number of pictures, 0..10. Text that is not a number reads
// as 0; numbers outside the range are clamped, since the step counter has no
// step to start from for them.
int PictureCount(const QString &waitTime);

// CountdownStep at load: 11 - N for N = 1..10, 0 for N = 0.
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
