/*
 * Turns a window's key prefix into the place it opens at, and writes that place back to the
 * settings. The table row found by the prefix names the centring switch and the size to centre;
 * WindowTopLeft then either reads the stored numbers or works out the centred place, both in
 * twips. OnScreenTopLeft is a separate later step in pixels that knows neither prefixes nor
 * settings, so a caller converts between the two.
 */
#include "state/WindowPlace.h"

#include "platform/Twips.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"
#include "settings/SettingsStore.h"
#include "state/AppContext.h"
#include "state/AppState.h"

#include <algorithm>

namespace {

// The conditions editor and the registrant list open as a pair: centred, the
// editor's outer size stands in the middle of the screen and the list 2200
// twips left of it.
const WindowPlace Places[] = {
    {'S', 0, {}, 0, false},
    {'T', 1, {}, 0, false},
    {'C', 2, {12000, 9000}, 0, false},
    {'I', 2, {12000, 9000}, 2200, false},
    {'R', 3, {}, 0, false},
    {'P', 4, {}, 0, true},
};

} // namespace

const WindowPlace &PlaceOf(char prefix)
{
    for (const WindowPlace &p : Places)
        if (p.prefix == prefix)
            return p;
    // The assertion is compiled out of a release build; an unknown prefix then gets the first row,
    // so the returned reference is valid there too.
    Q_ASSERT_X(false, "PlaceOf", "a window without a position key");
    return Places[0];
}

QPoint CentredTopLeft(const QRect &screen, const QSize &outer)
{
    // The division leaves the odd pixel to the far side: 101 wide on 200 leaves 99, so 49 on the
    // left and 50 on the right. An outer size larger than the screen gives a corner left of or
    // above it.
    return QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                  screen.y() + (screen.height() - outer.height()) / 2);
}

QPointF WindowTopLeft(const AppState &state, char prefix, const QSizeF &screenTwips, const QSizeF &windowTwips,
                      const QPointF &screenOrigin)
{
    const WindowPlace &place = PlaceOf(prefix);
    if (!state.options.on(Key::OptCenter(place.centreOption)))
        return QPointF(state.options.measure(Key::Left(prefix)), state.options.measure(Key::Top(prefix)));

    // Centred to the whole pixel.
    const QSizeF outerTwips = place.centredSize.isEmpty() ? windowTwips : place.centredSize;
    const QSize outer = Twips::Size(outerTwips.width(), outerTwips.height());
    const QRect screen(Twips::Point(screenOrigin.x(), screenOrigin.y()),
                       Twips::Size(screenTwips.width(), screenTwips.height()));
    // QRect::center() of a screen 1280 wide at 0 is 639, so a window 400 wide starts at 439 here,
    // but at 440 through CentredTopLeft.
    const QPoint at = place.onCentrePixel ? screen.center() - QPoint(outer.width() / 2, outer.height() / 2)
                                          : CentredTopLeft(screen, outer);
    return QPointF(Twips::FromPx(at.x()) - place.centredShiftLeft, Twips::FromPx(at.y()));
}

namespace {

// How far apart two rectangles are, in pixels (0 when they touch or overlap).
qint64 Distance(const QRect &a, const QRect &b)
{
    const qint64 dx = std::max<qint64>({0, qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
    const qint64 dy = std::max<qint64>({0, qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
    // The square is enough to rank screens: 3 across and 4 down give 25.
    return dx * dx + dy * dy;
}

// Moves [from, from + length) into [lo, lo + room) by as little as it takes;
// a length larger than the room starts at lo.
int Into(int from, int length, int lo, int room)
{
    if (length >= room)
        return lo;
    // The return above keeps the upper bound from falling below lo, which std::clamp requires.
    return std::clamp(from, lo, lo + room - length);
}

} // namespace

QPoint OnScreenTopLeft(const QRect &window, const QList<QRect> &screens)
{
    const QRect *best = nullptr;
    qint64 bestArea = 0;
    qint64 bestDistance = 0;
    for (const QRect &s : screens) {
        if (s.isEmpty())
            continue;
        if (s.contains(window))
            return window.topLeft();
        const QRect common = s.intersected(window);
        const qint64 area = qint64(common.width()) * common.height();
        const qint64 distance = Distance(s, window);
        // A larger shown area wins; distance decides only while no screen shows any of the window.
        // On a tie the earlier screen stays.
        if (!best || area > bestArea || (area == 0 && bestArea == 0 && distance < bestDistance)) {
            best = &s;
            bestArea = area;
            bestDistance = distance;
        }
    }
    if (!best)
        return window.topLeft();
    return QPoint(Into(window.x(), window.width(), best->x(), best->width()),
                  Into(window.y(), window.height(), best->y(), best->height()));
}

void StoreWindowPosition(AppContext &ctx, char prefix, double topTwips, double leftTwips, bool alsoInMemory)
{
    const QString top = TwipsText(topTwips);
    const QString left = TwipsText(leftTwips);
    ctx.settings.WriteSetting(Key::Top(prefix), top);
    ctx.settings.WriteSetting(Key::Left(prefix), left);
    // WindowTopLeft reads the in-memory options, so without this step it goes on seeing the
    // earlier numbers there.
    if (alsoInMemory) {
        ctx.state.options.setText(Key::Top(prefix), top);
        ctx.state.options.setText(Key::Left(prefix), left);
    }
}
