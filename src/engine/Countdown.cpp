#include "engine/Countdown.h"

#include <algorithm>

namespace Countdown {

qint16 StartStep(int pictureCount)
{
    const int n = std::clamp(pictureCount, 0, 10);
    return n == 0 ? qint16(0) : qint16(11 - n);
}

Tick NextTick(qint16 step)
{
    Tick t;
    if (step <= 0 || step > 10) {
        t.close = true;
        return t;
    }
    t.picture = 10 - step;
    t.nextStep = step + 1 == 11 ? qint16(0) : qint16(step + 1);
    return t;
}

QSize PictureSize(const QString &optWsize, const QRect &workArea)
{
    if (optWsize == QLatin1String("0"))
        return QSize(640, 480);
    if (optWsize == QLatin1String("1"))
        return QSize(800, 600);
    if (optWsize == QLatin1String("2"))
        return QSize(1024, 768);
    // The work area's right and bottom edges (exclusive), measured from the
    // screen's origin: the whole screen less the panels on its right and bottom.
    return QSize(std::max(1, workArea.x() + workArea.width()), std::max(1, workArea.y() + workArea.height()));
}

} // namespace Countdown
