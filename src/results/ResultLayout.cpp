/*
 * Computes the result window's geometry from the option texts alone, with fixed coordinates for
 * two window sizes and two viewing directions. Compute picks a row of Tables, places the seat
 * boxes pair by pair, derives the flag and number positions from those boxes, and takes the desk's
 * left edge from DeskLeft. DeskDragged checks a drag against the limits that DeskLeft uses for its
 * right and left settings.
 */
#include "results/ResultLayout.h"

#include "plan/SeatPlan.h"
#include "settings/KeyTable.h"
#include "settings/NumberReading.h"

namespace ResultLayout {

namespace {
struct Table {
    double x0, xLast, xStep, y0, yLast, yStep, deskTop;
};
// size 1 / size 2, desk at the bottom / turned
constexpr Table Tables[2][2] = {
    {{10275, 1635, -2880, 6660, 720, -990, 7485}, {1635, 10275, 2880, 1220, 7160, 990, 540}},
    {{13175, 2105, -3690, 8700, 900, -1300, 9800}, {2105, 13175, 3690, 1550, 9350, 1300, 650}},
};
} // namespace

Layout Compute(const QHash<QString, QString> &options, bool xpExtra)
{
    Layout l;
    l.large = options.value(Key::OptRsize) == QLatin1String("2");
    // A missing OptView counts as "0", but a present, empty one gives the turned plan. OptKeta
    // below treats a missing key as "0" too.
    l.deskAtBottom = options.value(Key::OptView) == QLatin1String("0") || !options.contains(Key::OptView);
    const bool big = l.large;
    l.windowWidth = big ? 15375 : 12000;
    l.windowHeight = (big ? 11520 : 9000) + (xpExtra ? 120 : 0);
    l.panel1Width = big ? 13050 : 9670;

    const double gap = options.value(Key::OptLay) == QLatin1String("1") ? (big ? 127 : 75) : 0;
    const double w = big ? 1590 : 1285;
    const double h = big ? 825 : 675;
    const double d = big ? 1590 : 1290;
    const QString keta = options.value(Key::OptKeta);
    if (keta == QLatin1String("0") || !options.contains(Key::OptKeta))
        l.seatFontPt = big ? 18 : 14;
    else if (keta == QLatin1String("1"))
        l.seatFontPt = big ? 14 : 11;
    else
        l.seatFontPt = big ? 12 : 9;

    const Table &t = Tables[big ? 1 : 0][l.deskAtBottom ? 0 : 1];
    // The box at x is the right one of a pair. With the desk at the bottom it belongs to the
    // pair's first seat, in the turned plan to the second, so that seat 1 is at the far right in
    // one view and at the far left in the other.
    const int a = l.deskAtBottom ? 0 : 1;
    const int b = 1 - a;
    int k = 0;
    for (int row = 0; row < SeatPlan::RowCount; ++row) {
        const double y = t.y0 + row * t.yStep;
        for (int pair = 0; pair < SeatPlan::DesksPerRow; ++pair) {
            const double x = t.x0 + pair * t.xStep;
            // The gap moves both boxes outwards, so a pair opens by twice its value. In the small
            // window with the desk at the bottom, seat 1 is at 10275 and seat 2 at 10275 - 1290 =
            // 8985; a gap of 75 makes that 10350 and 8910.
            l.seatBox[k + a] = QRectF(x + gap, y, w, h);
            l.seatBox[k + b] = QRectF(x - d - gap, y, w, h);
            k += 2;
        }
    }
    for (int i = 0; i < SeatPlan::SeatCount; ++i) {
        const QRectF &box = l.seatBox[i];
        l.check[i] = QRectF(box.left(), box.top() - 210, 190, 190);
        l.number[i] = big ? QRectF(box.left() + 495, box.top() - 300, 735, 285)
                          : QRectF(box.left() + 395, box.top() - 240, 615, 195);
    }
    l.numberFontPt = big ? 14 : 11;

    l.deskFontPt = big ? 18 : 14;
    l.deskVisible = options.value(Key::OptKyo) == QLatin1String("1");
    // Computed even when the desk is hidden; Present::DeskAcross uses the desk's width without
    // looking at deskVisible.
    const double deskLeft = DeskLeft(options.value(Key::OptKyo2), options.value(Key::KyoPosX), big);
    l.desk = big ? QRectF(deskLeft, t.deskTop, 1590, 420) : QRectF(deskLeft, t.deskTop, 1245, 345);
    l.headingTop = big ? 10575 : 8055;
    return l;
}

double DeskLeft(const QString &optKyo2, const QString &kyoPosX, bool large)
{
    if (optKyo2 == QLatin1String("0"))
        return large ? 13170 : 10270;
    if (optKyo2 == QLatin1String("1"))
        return large ? 6855 : 5318;
    if (optKyo2 == QLatin1String("2"))
        return large ? 530 : 390;
    // The free position is returned as read, without applying the drag limits.
    return ReadNumber(kyoPosX);
}

double DeskMinLeft(bool large) { return large ? 530 : 390; }
double DeskMaxLeft(bool large) { return large ? 13170 : 10270; }

std::optional<double> DeskDragged(double left, double dx, bool large)
{
    const double target = left + dx;
    // Both limits are allowed positions. In the small window a drag by -20 from 400 gives 380,
    // below 390, and yields nothing; a drag by -10 gives 390 and is accepted.
    if (target < DeskMinLeft(large) || target > DeskMaxLeft(large))
        return std::nullopt;
    return target;
}

const std::array<HeadingBox, 4> &HeadingBoxes()
{
    // In the box order of ResultHeading::BoxesShown. The array is static, so the returned
    // reference stays valid after the call.
    static const std::array<HeadingBox, 4> boxes{{
        {0, 2835, 12, Qt::AlignRight | Qt::AlignVCenter},
        {3330, 255, 1, Qt::AlignHCenter | Qt::AlignVCenter},
        {3870, 1035, 4, Qt::AlignRight | Qt::AlignVCenter},
        {5880, 1485, 6, Qt::AlignLeft | Qt::AlignVCenter},
    }};
    return boxes;
}

} // namespace ResultLayout
